/*
 * Reads and writes a field's date by the form's own format, and runs the calendar for the current
 * field. The text in the editor becomes the date handed to the calendar, and a picked date goes
 * back as text and is committed.
 */
#include "formwin/edycja/data_pola.h"

#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/kalendarz.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/clock.h"

#include <QRegularExpression>

QDate DataZTekstuPola(const QString& tekst, const QString& format) {
    constexpr int poczatekStulecia = 2000;
    const QRegularExpression separator("[-./]");
    const QStringList czesci = format.toLower().split(separator);
    const QStringList liczby = tekst.split(separator);
    if (liczby.size() != czesci.size())
        return {};

    // Defaults for parts that the format lacks: "mm-yyyy" with "04-2023" gives 1 April 2023.
    int rok = platform::Today().year();
    int miesiac = 1;
    int dzien = 1;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        bool jestLiczba = false;
        const int liczba = liczby[i].toInt(&jestLiczba);
        if (!jestLiczba)
            return {};
        if (czesci[i].startsWith('y'))
            rok = liczby[i].trimmed().size() <= 2 ? poczatekStulecia + liczba : liczba;
        else
            (czesci[i].startsWith('m') ? miesiac : dzien) = liczba;
    }
    // An impossible date such as 31-02-2024 comes out invalid here.
    return {rok, miesiac, dzien};
}

QString TekstDatyPola(QDate data, const QString& format) {
    // In Qt's formats a small m does not mean the month, so "dd-mm-yyyy" becomes "dd-MM-yyyy".
    return data.toString(format.toLower().replace('m', 'M'));
}

void WybierzDatePola(TEdycjaPol& edycja) {
    const tBiezacePole& pole = edycja.Pole();
    // In an amount, the date would be taken for a subtraction.
    const bool przyjmieDate = pole && (pole.Typ == tTypPola::Data || pole.Typ == tTypPola::Tekst);
    if (!przyjmieDate || !edycja.CzyEdycjaDozwolona())
        return;

    const QString format = edycja.Widok().Dokument()->DajFormatDaty(pole.Klucz.Pole);
    QDate data = DataZTekstuPola(edycja.EdytorPola().Tekst(), format);
    bool wybrana = false;
    // The flag stays false as well when WDialogu refuses to run, and then the text is left alone.
    edycja.WDialogu([&] { wybrana = WybierzDate(data, &edycja.Widok()); });
    if (wybrana) {
        edycja.EdytorPola().UstawTekst(TekstDatyPola(data, format));
        edycja.ZatwierdzBiezace();
    }
}
