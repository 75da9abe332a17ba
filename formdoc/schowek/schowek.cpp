/*
 * Turns a range of a form's fields into clipboard text and puts such text back. Copying and
 * clearing both take their fields from PolaZakresu, so they touch the same ones. LinieSchowka
 * splits a text into the lines that WklejPola takes, and the first line decides whether they are
 * matched to fields by name or by order. WklejPola then tests each value, keeps those that fit and
 * reports the others by reason.
 */
#include "formdoc/schowek/schowek.h"

#include "arvlib/core/string_list_ex.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formdoc/obliczenia/obliczenia.h"
#include "platform/code_page.h"
#include "platform/message_box.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char koniecLinii[] = "\r\n";

struct tWpis {
    TNrPola Klucz;
    QString Tekst;
};

// Goes sheet by sheet: fields 3 to 5 on sheets 0 to 1 give 3, 4, 5 of sheet 0, then 3, 4, 5 of
// sheet 1. A range whose end lies before its start gives nothing.
QList<TNrPola> KolejneKlucze(tZakresSchowka zakres) {
    QList<TNrPola> klucze;
    for (int stronica = zakres.Od.Stronica; stronica <= zakres.Do.Stronica; ++stronica) {
        for (int pole = zakres.Od.Pole; pole <= zakres.Do.Pole; ++pole)
            klucze << IdPola(pole, stronica);
    }
    return klucze;
}

/// No further than the form goes, whatever numbers were typed.
tZakresSchowka Przytnij(const TCustomFormul& formularz, tZakresSchowka zakres) {
    // Only the last sheet is cut. Numbers without a field stay in the range and are dropped later
    // by comparison with PolaFormularza.
    zakres.Do.Stronica = std::min(zakres.Do.Stronica, ZakresCalegoFormularza(formularz).Do.Stronica);
    return zakres;
}

/// Each field comes once: a second line would be pasted over the first.
QList<TNrPola> PolaZakresu(const TCustomFormul& formularz, tZakresSchowka zakres) {
    const QList<TNrPola> znane = PolaFormularza(formularz);
    QList<TNrPola> pola;
    for (const TNrPola klucz : KolejneKlucze(Przytnij(formularz, zakres))) {
        const TNrPola glowne = formularz.PoleGlowne(klucz);
        // A copy is left out here when its main field is in the range too, since the loop below
        // adds it right after that field. A copy whose main field lies outside the range stands on
        // its own.
        const bool stoiZaGlownym = glowne != klucz && zakres.Zawiera(glowne) && znane.contains(glowne);
        if (!znane.contains(klucz) || stoiZaGlownym)
            continue;
        for (const TNrPola pole : QList{klucz} + formularz.DajKopiePola(klucz)) {
            if (!pola.contains(pole))
                pola << pole;
        }
    }
    return pola;
}

QString LiniaPola(const TCustomFormul& formularz, TNrPola klucz) {
    return 'p' + formularz.NazwaPola(klucz) + '=' + KodujWiersze(formularz.DajWartosc(klucz));
}

bool JestLiniaPola(const QString& linia) {
    return linia.startsWith('p') && linia.contains('=');
}

QList<tWpis> WpisyWgNumerow(const TCustomFormul& formularz, tZakresSchowka zakres, const QStringList& linie) {
    QList<tWpis> wpisy;
    for (const QString& linia : linie) {
        const TNrPola klucz = JestLiniaPola(linia) ? PoleLinii(formularz, linia) : TNrPola();
        // The range is tested against the key that PoleNaStronie gives, but the entry keeps the
        // key named in the line.
        if (zakres.Zawiera(formularz.PoleNaStronie(klucz)))
            wpisy.append({klucz, WartoscLinii(linia)});
    }
    return wpisy;
}

QList<tWpis> WpisyPoKolei(const TCustomFormul& formularz, tZakresSchowka zakres, const QStringList& linie) {
    QList<tWpis> wpisy;
    // The shorter side sets the count: 3 lines for 5 keys fill the first 3, and surplus lines are
    // ignored. The number of entries so far is also the index of the next line. A number without a
    // field uses up its line, which WklejPola then passes over.
    for (const TNrPola klucz : KolejneKlucze(Przytnij(formularz, zakres)).mid(0, linie.size()))
        wpisy.append({klucz, linie[wpisy.size()]});
    return wpisy;
}

/// Only the two marks together are a line break. Alone, each is a character that no value can hold.
QString WartoscWpisu(const tWpis& wpis) {
    return QString(wpis.Tekst).replace(KodujWiersze(koniecLinii), koniecLinii);
}

} // namespace

// Field and sheet are tested separately, ends included: fields 3 to 5 on sheets 0 to 2 include
// field 4 of sheet 1, but not field 6 of sheet 1.
bool tZakresSchowka::Zawiera(TNrPola klucz) const {
    return Od.Pole <= klucz.Pole && klucz.Pole <= Do.Pole && Od.Stronica <= klucz.Stronica &&
           klucz.Stronica <= Do.Stronica;
}

tZakresSchowka ZakresCalegoFormularza(const TCustomFormul& formularz) {
    const QList<tNazwaPola>& nazwy = formularz.Dane().Nazwy.NazwyPol();
    // An empty list has no minimum that could be taken, hence the fixed 1. Sheets count from 0, so
    // a form of 3 sheets ends at sheet 2.
    const int pierwsze = nazwy.isEmpty() ? 1 : std::ranges::min(nazwy, {}, &tNazwaPola::Pole).Pole;
    return {IdPola(pierwsze), IdPola(formularz.MaxPoleNawigacji, formularz.Dane().IloscStronic() - 1)};
}

QString KopiujPola(const TCustomFormul& formularz, tZakresSchowka zakres, bool zNumerami) {
    QStringList linie;
    for (const TNrPola klucz : PolaZakresu(formularz, zakres))
        linie << (zNumerami ? LiniaPola(formularz, klucz) : KodujWiersze(formularz.DajWartosc(klucz)));
    return linie.join(koniecLinii);
}

void UsunPola(TCustomFormul& formularz, tZakresSchowka zakres) {
    for (const TNrPola klucz : PolaZakresu(formularz, zakres)) {
        formularz.UstawWartosc(klucz, {});
        formularz.Obliczenia().ZapomnijNadpisane(klucz);
    }
    formularz.ObliczCaly();
}

QStringList LinieSchowka(const QString& tekst) {
    // The pair comes first in the pattern, or a Windows line end would count as two. "a\r\nb\r\n"
    // splits into "a", "b" and an empty tail, which is dropped; an empty text ends up as no lines
    // at all.
    QStringList linie = tekst.split(QRegularExpression("\r\n|\n|\r"));
    if (linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

// The first line speaks for the whole text. For an empty list value(0) gives an empty text, so
// first() is not reached.
bool LinieZNumerami(const QStringList& linie) {
    // "procZ" is a key of a saved document, not a field.
    return JestLiniaPola(linie.value(0)) && !linie.first().startsWith("procZ");
}

void WklejPola(TCustomFormul& formularz, tZakresSchowka zakres, const QStringList& linie) {
    const TPodniesienie uzycie(formularz.Uzycia);
    const TPodniesienie wczytywanie(formularz.Dane().Wczytywanie);
    const QList<TNrPola> znane = PolaFormularza(formularz);

    QStringList wklejone;
    QStringList odrzucone;
    QStringList zaDuze;
    QStringList niedozwolone;
    for (const tWpis& wpis : (LinieZNumerami(linie) ? WpisyWgNumerow : WpisyPoKolei)(formularz, zakres, linie)) {
        if (!znane.contains(wpis.Klucz))
            continue;
        const QString wartosc = WartoscWpisu(wpis);
        const QString nazwa = formularz.NazwaPola(wpis.Klucz);
        if (!platform::IsStorable(wartosc)) {
            odrzucone << nazwa;
        } else if (!MiesciSieWPolu(formularz, wpis.Klucz, wartosc)) {
            zaDuze << nazwa;
        } else {
            // PrzyjmujeZapis judges what the form holds, not a text passed to it, so the value has
            // to be stored first and the previous one put back on refusal.
            const QString poprzedni = formularz.DajWartosc(wpis.Klucz);
            formularz.UstawWartosc(wpis.Klucz, wartosc);
            if (PrzyjmujeZapis(formularz, wpis.Klucz)) {
                wklejone << LiniaPola(formularz, wpis.Klucz);
            } else {
                formularz.UstawWartosc(wpis.Klucz, poprzedni);
                niedozwolone << nazwa;
            }
        }
    }
    formularz.ObliczWzory(wklejone);

    const auto zglos = [](const QStringList& pola, const QString& powod) {
        if (!pola.isEmpty())
            platform::ShowError(powod + "\nNie wczytano pól: " + pola.join(", ") + '.');
    };
    zglos(odrzucone, "Tekst zawiera znak, którego nie można zapisać w formularzu.");
    zglos(zaDuze, "Liczba jest za duża, by pole zapamiętało ją dokładnie: kwota może mieć najwyżej 15 cyfr przed "
                  "przecinkiem.");
    zglos(niedozwolone, "Tekst nie pasuje do pola: NIP to 10 cyfr, które można rozdzielić kreskami.");
    if (odrzucone.isEmpty() && zaDuze.isEmpty() && niedozwolone.isEmpty() && wklejone.isEmpty())
        platform::ShowInformation("W schowku nie ma danych dla wybranych pól.");
    // Of the rejected values, only those in niedozwolone were stored for a moment and then taken
    // back, so only they call for another check of the form.
    if (wklejone.isEmpty()) {
        if (!niedozwolone.isEmpty())
            formularz.SprawdzCaly();
        return;
    }

    if (platform::AskYesNo("Czy przeliczyć formularz ?"))
        formularz.ObliczOdNowa();
    else
        formularz.SprawdzCaly();
}
