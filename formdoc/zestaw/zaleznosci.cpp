/*
 * Turns a module's dependency line into a lookup from one source field, keyed by member alias and
 * number, to the target ranges in the dependent document. Both sides of a line are parsed before
 * its first target is stored, so a faulty line throws without adding anything.
 */
#include "formdoc/zestaw/zaleznosci.h"

#include "arvlib/core/string_list_ex.h"
#include "formdoc/dokument/custom_formul.h"

#include <stdexcept>

namespace {

[[noreturn]] void ZglosBlad(const QString& tekst, const TCustomFormul& dokument) {
    throw std::runtime_error(QString(tekst + ' ' + dokument.NazwaFormularza).toStdString());
}

quint16 NumerPola(QStringView tekst, const TCustomFormul& dokument) {
    bool poprawny = false;
    const quint16 pole = tekst.mid(tekst.startsWith('P') ? 1 : 0).toUShort(&poprawny);
    if (!poprawny)
        ZglosBlad("Błąd w składni zależności", dokument);
    return pole;
}

QList<tZakresPol> ListaPol(const QString& lista, const TCustomFormul& dokument) {
    constexpr QStringView az = u"..";
    QList<tZakresPol> zakresy;
    for (const QStringView pozycja : QStringView(lista).split(',', Qt::SkipEmptyParts)) {
        const qsizetype podzial = pozycja.indexOf(az);
        const quint16 od = NumerPola(pozycja.left(podzial), dokument);
        // Without ".." podzial is -1, for which left() gives the whole item, so "P15" becomes
        // 15..15.
        zakresy.append({od, podzial < 0 ? od : NumerPola(pozycja.mid(podzial + az.size()), dokument)});
    }
    return zakresy;
}

} // namespace

// "10..12,P15=PITO.20..21" stores two keys, PITO 20 and PITO 21, each with the targets 10..12 and
// 15..15.
void TZaleznosci::Dodaj(TCustomFormul& dokument, const QString& linia) {
    const QString zrodlo = WartoscLinii(linia).toUpper();
    const qsizetype koniecAliasu = zrodlo.indexOf(zrodlo.contains('.') ? '.' : ',');
    if (koniecAliasu < 0)
        ZglosBlad("Brak aliasu w zależnościach", dokument);

    const QString alias = zrodlo.first(koniecAliasu);
    const QList<tZakresPol> cele = ListaPol(NazwaLinii(linia).toUpper(), dokument);
    for (const tZakresPol zrodla : ListaPol(zrodlo.mid(koniecAliasu + 1), dokument)) {
        // The counter is an int because a quint16 would wrap to 0 after 65535 and never leave a
        // range ending there.
        for (int pole = zrodla.Od; pole <= zrodla.Do; ++pole) {
            for (const tZakresPol cel : cele)
                cele_[{alias, static_cast<quint16>(pole)}].append({&dokument, cel});
        }
    }
}
