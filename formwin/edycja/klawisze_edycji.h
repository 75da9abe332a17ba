#pragma once

#include <QObject>

class QKeyEvent;
class TEdycjaPol;

/// The keys of the page, of its editors and of its tick box, taken before those see them.
class TKlawiszeEdycji : public QObject {
public:
    explicit TKlawiszeEdycji(TEdycjaPol& edycja);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    bool NaStronie(const QKeyEvent& klawisz);
    bool WPolu(const QKeyEvent& klawisz);
    bool Strzalka(const QKeyEvent& klawisz);

    TEdycjaPol& edycja_;
};
