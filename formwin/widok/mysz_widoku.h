#pragma once

#include "formdoc/modul/modul_formularza.h"

#include <QObject>
#include <QTimer>

class QMouseEvent;
class QWheelEvent;
class TWidokFormularza;

/// The mouse over a page: it frames the field beneath it, picks one with a click, drags the page, opens
/// the magnifier when held still, and zooms with Ctrl and the wheel.
class TMyszWidoku : public QObject {
    Q_OBJECT

public:
    explicit TMyszWidoku(TWidokFormularza& widok);

signals:
    /// For a field with sub-fields, the first of those.
    void OnPoleClick(const tMiejscePola& miejsce);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    enum class tStan { Wolna, Wcisnieta, Przeciaga };

    void Wcisnieto(const QMouseEvent& mysz);
    void Przesunieto(const QMouseEvent& mysz);
    void Puszczono(const QMouseEvent& mysz);
    bool Przekrecono(const QWheelEvent& kolko);
    void PokazLupe();
    void UstawStan(tStan stan);
    void RamkaPodKursorem(QPoint punkt);
    tMiejscePola PolePodMysza(QPoint punkt) const;

    TWidokFormularza& widok_;
    tStan stan_ = tStan::Wolna;
    QPoint punktWcisniecia_;
    QPoint ostatniPunkt_;
    int obrotKolka_ = 0;
    QTimer przytrzymanie_;
};
