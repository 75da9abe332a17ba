/*
 * Picks the tax scale's entries out of the replaced values, gives each a line with its old and new
 * amount, and sets the lines between fixed sentences. Entries of other sections are passed over,
 * so a list without any entry of the scale gives an empty text.
 */
#include "formdoc/stawki/zmiana_skali.h"

#include "arvlib/core/liczby.h"
#include "arvlib/core/teksty.h"
#include "formdoc/stawki/tabele_stawek.h"

#include <QHash>

namespace {

constexpr int miejscaKwoty = 2;

/// "kwota_1_2000" becomes "2000 r., próg 1, kwota pod."; a key of another form stays as it is.
QString OpisKlucza(const QString& klucz) {
    static const QHash<QString, QString> kolumny{{"doKwoty", "do kwoty"}, {"kwota", "kwota pod."}, {"proc", "% pod."}};
    const QStringList czesci = klucz.split('_');
    // Both tests guard the indexing below: "kwota_1_2000" has three parts and a known first one,
    // while "kwota_2000" has two and is returned unchanged.
    if (czesci.size() != 3 || !kolumny.contains(czesci[0]))
        return klucz;
    return czesci[2] + " r., próg " + czesci[1] + ", " + kolumny[czesci[0]];
}

QString Kwota(const QString& wartosc) {
    // Both amounts pass through a number, so they look alike however each was written.
    return FormatujKwote(TekstNaReal(wartosc), miejscaKwoty);
}

} // namespace

QString OpisZmianySkali(const QList<tZastapionaWartosc>& zastapione) {
    QStringList linie;
    for (const tZastapionaWartosc& zmiana : zastapione) {
        if (TaSamaNazwa(zmiana.Sekcja, sekcjaSkali))
            linie << OpisKlucza(zmiana.Klucz) + ": " + Kwota(zmiana.Dawna) + " zamieniono na " + Kwota(zmiana.Nowa);
    }
    if (linie.isEmpty())
        return {};
    return "Skala podatku dochodowego miała jeszcze kwoty wpisane przez poprzednią wersję programu, niezgodne z "
           "ustawą. Zastąpiono je kwotami z ustawy:\n\n" +
           linie.join('\n') +
           "\n\nKwoty skali zmienione wcześniej ręcznie zostały bez zmian. Skalę pokazuje menu Formularz, polecenie "
           "Skala podatku dochodowego.";
}
