#pragma once

#include <QMdiSubWindow>

class TCustomFormul;

/// The window of one document. Made by OtworzOknoFormularza; `close()` runs the whole close sequence with
/// its questions and answers whether the window went.
class TOknoFormularza : public QMdiSubWindow {
    Q_OBJECT

public:
    /// Null once the window is closed.
    TCustomFormul* Dokument() const { return dokument_; }

    /// The tool panel in screen coordinates, which floating windows should leave uncovered.
    QRect ObszarPaneluNarzedzi() const;

private:
    TCustomFormul* dokument_ = nullptr;
};
