// The library's one export. The library is unloaded with the form that called it, so nothing made here may
// outlive a call: no deleteLater, no timer without an owner, no handler left with Qt or the platform.

#include "arvlib/controls/okna.h"
#include "arvlib/controls/teksty_okna.h"
#include "arvlib/core/liczby.h"
#include "calcded/odl_rehabilitacyjne.h"
#include "contract/slowa.h"
#include "modules/runtime/dostep/pola_formul.h"
#include "platform/export.h"
#include "platform/message_box.h"

namespace {

// The procedure's argument text, taken apart. In "3 134 2010", field 3 holds the year, 134 is the
// monthly floor for medicines and 2010 the cap on other limited expenses.
struct tArgumenty {
    int PoleRoku = 0;
    tLimityRehabilitacji Limity;
};

/// "3 134 2010"; a missing word counts as 0.
tArgumenty OdczytajArgumenty(const QString* tekst) {
    // Words are split at single blanks, so a doubled blank yields an empty word and moves the
    // later ones along.
    const QStringList slowa = tekst ? tekst->split(' ') : QStringList();
    return {TekstNaLiczbe(slowa.value(0)), {KwotaZTekstu(slowa.value(1)), KwotaZTekstu(slowa.value(2))}};
}

/// The expenses behind a deduction are kept in fields of its document that no page shows.
class tPolaWydatkow {
public:
    // Each deduction field owns a block of 14 hidden fields. Field 50 starts at 501 + 14 * 50 =
    // 1201: months in 1201 to 1212, other expenses in 1213, those without a limit in 1214. Field
    // 51 starts at 1215, so blocks never overlap.
    tPolaWydatkow(tPolaFormul& pola, int poleOdliczenia)
        : pola_(pola), styczen_(pierwszeUkryte + polNaOdliczenie * poleOdliczenia) {}

    tWydatkiRehabilitacyjne Odczytaj() const {
        tWydatkiRehabilitacyjne wydatki{.Inne = pola_.GetKwota(Inne()), .BezLimitu = pola_.GetKwota(BezLimitu())};
        for (int miesiac = 0; miesiac < miesiecyWRoku; ++miesiac)
            wydatki.Leki[miesiac] = pola_.GetKwota(styczen_ + miesiac);
        return wydatki;
    }

    void Zapisz(const tWydatkiRehabilitacyjne& wydatki) const {
        for (int miesiac = 0; miesiac < miesiecyWRoku; ++miesiac) {
            // A month without expenses is stored as an empty text, not as an amount of zero.
            if (wydatki.Leki[miesiac] == 0)
                pola_.SetTekst(styczen_ + miesiac, {});
            else
                pola_.SetKwota(styczen_ + miesiac, wydatki.Leki[miesiac]);
        }
        pola_.SetKwota(Inne(), wydatki.Inne);
        pola_.SetKwota(BezLimitu(), wydatki.BezLimitu);
    }

private:
    static constexpr int pierwszeUkryte = 501;
    // Changing this count moves the block of every deduction, and amounts already stored would be
    // read from the wrong fields.
    static constexpr int polNaOdliczenie = miesiecyWRoku + 2;

    int Inne() const { return styczen_ + miesiecyWRoku; }
    int BezLimitu() const { return Inne() + 1; }

    tPolaFormul& pola_;
    int styczen_;
};

} // namespace

VEXA_ENTRY void OBLICZENIEODLICZENREHABILITACYJNYCH(const ParametryProceduryPola& parametry) noexcept {
    if (!parametry.Wywolaj)
        return;
    QWidget* const okno = NaAdres<QWidget>(parametry.Polecenie(polecenieUchwytOkna));
    tPolaFormul pola(static_cast<platform::Handle>(parametry.Polecenie(polecenieDanePol)));

    const tArgumenty argumenty = OdczytajArgumenty(parametry.Argumenty);
    const int rok = TekstNaLiczbe(pola.GetTekst(argumenty.PoleRoku));
    // Without a year the person is told which position to fill in, and the document stays
    // unchanged.
    if (rok == 0) {
        const TARVResTx restx{
            "W poz. %s nie został wpisany rok.\r\nProszę uzupełnić przed ponownym wywołaniem tej funkcji !"};
        platform::ShowInformation(restx.FmtStr(1, {pola.NrPolaTx(argumenty.PoleRoku)}));
        return;
    }

    const QString opis = "do poz." + pola.NrPolaTx(parametry.Pole) + "  " + (okno ? okno->windowTitle() : QString());
    const tPolaWydatkow wydatki(pola, parametry.Pole);
    const OknoModalne<Tform_odlRehabilitacyjne> kalkulator(parametry, rok, opis, okno);
    kalkulator->UstawLimity(argumenty.Limity);
    kalkulator->UstawWydatki(wydatki.Odczytaj());
    // Leaving the dialog without accepting writes nothing, neither expenses nor deduction.
    if (kalkulator->exec() != QDialog::Accepted)
        return;
    // The expenses are stored with the deduction, so the next call can open with the amounts
    // behind it.
    wydatki.Zapisz(kalkulator->DajWydatki());
    pola.SetKwota(parametry.Pole, kalkulator->DajOdliczenie());
}
