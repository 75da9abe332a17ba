#pragma once

#include "arvlib/core/sorted_list.h"

#include <QMap>
#include <QString>

#include <optional>

struct tRekordWartosci {
    quint16 Pole = 0;
    QString Wartosc; ///< empty only in a record that carries a second text
    /// What the page shows in place of the value. It may be empty, and goes when the value changes.
    std::optional<QString> TekstDodatkowy;
};

/// The values of one sheet, in field order.
class TStronica : public tSortedList<tRekordWartosci, &tRekordWartosci::Pole> {
public:
    const tRekordWartosci* Rekord(quint16 pole) const;

    /// Both answer whether anything changed.
    bool UstawWartosc(quint16 pole, const QString& tekst);
    bool UstawTekstDodatkowy(quint16 pole, std::optional<QString> tekst);

    /// The formulas that were typed in place of amounts.
    QMap<quint16, QString> Wzory;
};
