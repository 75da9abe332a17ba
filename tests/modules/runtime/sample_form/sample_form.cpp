/*
 * Defines one small form, F_SAMPLE, with its layout, colours, field order and links to PIT-36 and
 * PIT-37. DefinicjaFormularza returns it all as one value. The SprawdzIOblicz callback builds a
 * new SampleRules for each question and runs Calculate, which picks its rule by the number of the
 * field asked about.
 */
#include "modules/runtime/aliasy.h"
#include "modules/runtime/definicja.h"

#include <stdexcept>

// An annex of the third generation that uses what PIT-37 does not.

namespace {

class SampleRules : public tReguly {
public:
    using tReguly::tReguly;

    void Calculate() {
        // Comes before the switch, so it runs for every field, even one that has no case below.
        przejmijZZeznania(wlasnyAlias("SAMPLE_MAL"));
        switch (pole) {
        case 3:
            informacja("information");
            uwaga("plain", 1);
            blad("error");
            uwaga("plain again");
            return przelicz(1, 2);
        case 4: {
            const Real fromReturn = formularz(alias::pit37).kwota(44);
            uwaga(formularz(alias::pit37).wlaczony() ? "in a set" : "alone");
            wynik(fromReturn);
            return koniecPol();
        }
        case 5: wynik(1); return Pola().Komunikat(zamiastNiezgodnosci, "must be 1");
        // Nothing here catches this, so it leaves through the SprawdzIOblicz callback to whoever
        // called that.
        case 6: throw std::runtime_error("rule 6");
        }
    }
};

} // namespace

tDefinicjaFormularza DefinicjaFormularza() {
    using namespace opis;
    tDefinicjaFormularza form{
        .Nazwa = "F_SAMPLE",
        .Poprzednik = "E_SAMPLE",
        .Cechy = {tKodModulu::KopiePol},
        .Opis = {.Symbol = "SAMPLE",
                 .Strony = {Strona(
                     {Sekcja("A. SAMPLE", {Tekst(1, "Name"), Kwota(4, "Amount"), Kwota(5, "One")}).OdZakladki("A")})}},
        .Papier = {.Polozenia = {{90, 60}}, .PolozeniaNaArkuszu = {{2100, 0}}},
        .Kolory = {{6, qRgb(1, 2, 3)}},
        .SprawdzIOblicz = [](const tPytanieOPole& question) { SampleRules(question).Calculate(); },
        .KolejnoscPol = {{5, 3}, {1, 1}},
        .StalyRok = 2000,
        .ProceduraPola = [](const tOdczyt&, int) { return QString("Komunikat1"); },
        .RekordyPol = {{4, {{"E_PITD", 24, 1999}}}},
        .Zaleznosci = {{alias::pit36, {Kopia(1, 12, 24)}}, {alias::pit37, {Kopia(1, 12, 24)}}},
    };
    // The variable only has to exist; even an empty value counts. The form then has no pages,
    // while its other tables still speak of fields and places.
    if (qEnvironmentVariableIsSet("VEXA_TEST_MISSING_PAGE"))
        form.Opis.Strony.clear();
    return form;
}
