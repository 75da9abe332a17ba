#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// Keeps a window's place on the screen in a section of an INI file. Make it with `new` once the window has its
/// contents and default size: it puts the window where it was last time, saves whenever the window is hidden or
/// closed, and is owned by the window.
class PolozenieOkna : public QObject {
public:
    enum class Zakres { PozycjaIRozmiar, Pozycja };

    PolozenieOkna(QWidget& okno, QString plikIni, QString sekcja, Zakres zakres = Zakres::PozycjaIRozmiar);

    /// False when nothing was kept, as at the first start.
    bool Przywrocone() const { return przywrocone_; }
    void Zapisz() const;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget& okno_;
    QString plikIni_;
    QString sekcja_;
    bool przywrocone_ = false;
};
