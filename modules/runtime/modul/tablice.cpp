/*
 * Turns a form's field ranges, records, sub-fields and attachments into plain text, joined with CR
 * LF, for the program to read. Podpola collects the sub-fields from the description first, in
 * printing order, and SpakujAtrybutyPol can then write them out. The other packers build a list of
 * lines, nearly all of the form key=value, and hand it to SpakujTeksty, which alone sets the
 * separator.
 */
#include "modules/runtime/modul/tablice.h"

#include "platform/code_page.h"

std::vector<tAtrybutPola> Podpola(const opis::tFormularz& formularz) {
    std::vector<tAtrybutPola> atrybuty;
    for (const opis::tKomorka* komorka : opis::PolaFormularza(formularz)) {
        for (const opis::tPodpole& podpole : komorka->Podpola)
            atrybuty.push_back({komorka->Numer, podpole});
    }
    return atrybuty;
}

QString SpakujZakresy(const std::vector<tZakres>& zakresy) {
    QStringList linie;
    for (const auto [od, koniec] : zakresy) {
        // The end is included: 3 to 1 gives step -1, writes 3, 2, 1 and stops at 0; a range from 5
        // to 5 writes 5 once.
        const int krok = koniec < od ? -1 : 1;
        for (int pole = od; pole != koniec + krok; pole += krok)
            linie << QString::number(pole);
    }
    return SpakujTeksty(linie);
}

QString SpakujTeksty(const QStringList& linie) {
    return linie.join("\r\n");
}

QString SpakujTekstyPosortowane(QStringList linie) {
    linie.sort(Qt::CaseInsensitive);
    return SpakujTeksty(linie);
}

QString SpakujWiersz(const QString& tekst) {
    // Cutting at LF alone would leave the CR of a CR LF pair at the end, hence the second cut.
    return tekst.section(u'\n', 0, 0).section(u'\r', 0, 0);
}

QString SpakujRekordyPol(const std::vector<tRekordPola>& rekordy) {
    if (rekordy.empty())
        return {};
    QStringList linie{"ile=" + QString::number(rekordy.size())};
    int numer = 0;
    for (const tRekordPola& rekord : rekordy) {
        // One number ties the five lines of a record together: the first gets sf001=, nrPZ001=,
        // rok001=, mies001= and def001=.
        const QString klucz = QString::asprintf("%03d=", ++numer);
        linie << "sf" + klucz + rekord.Modul << "nrPZ" + klucz + QString::number(rekord.Pole)
              << "rok" + klucz + QString::number(rekord.Rok) << "mies" + klucz + QString::number(rekord.Miesiac)
              << "def" + klucz + QString::number(rekord.Domyslny);
    }
    return SpakujTeksty(linie);
}

QString SpakujAtrybutyPol(const std::vector<tAtrybutPola>& atrybuty) {
    QStringList linie;
    for (const auto& [pozycja, podpole] : atrybuty) {
        const QString numer = QString::number(podpole.Numer);
        // The position is the key, so one with two sub-fields gives two lines with the same key.
        // Line feeds in the description are replaced, as they would otherwise split its entry.
        linie << QString::number(pozycja) + '=' + numer
              << 'o' + numer + '=' + QString(podpole.Opis).replace(u'\n', platform::storedCr) << 'p' + numer + "=0"
              << 't' + numer + '=' + podpole.Etykieta;
    }
    return SpakujTeksty(linie);
}

QString SpakujZalaczniki(const std::vector<tZalacznik>& zalaczniki) {
    QStringList linie;
    for (const tZalacznik& zalacznik : zalaczniki)
        linie << "a_" + zalacznik.Alias + '=' + zalacznik.Modul << "opis_" + zalacznik.Alias + '=' + zalacznik.Opis;
    return SpakujTeksty(linie);
}
