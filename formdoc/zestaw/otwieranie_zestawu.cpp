/*
 * Opens the set that the person chose in the dialog: a return and its annexes. OtworzZestaw finds
 * the return's description and hands the choice to TOtwieranie, which takes the set already open
 * or closes the others and loads it, then detaches and attaches annexes until they match the
 * choice. DajWyborZestawu and ZeznanieZestawu go the other way and tell the dialog what a set
 * holds now. The set's key and number link the two directions.
 */
#include "formdoc/zestaw/otwieranie_zestawu.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "formdoc/zestaw/formularze_programu.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formdoc/zestaw/zmiany_przy_otwarciu.h"
#include "platform/message_box.h"

#include <algorithm>

namespace {

using tZeznanie = tZeznanieProgramu;

// KluczZestawu puts this before the number and NumerZestawu splits the key there, so both depend
// on the same text.
constexpr char znacznikNumeru[] = "_z";

constexpr char sekcjaWyborow[] = "daneZestawuPIT2000";
constexpr char kluczZeznania[] = "jakiPIT";
constexpr char kluczPit11[] = "pit11_8B";
constexpr char kluczPit11Malzonka[] = "pit11_8Bm";

const tZeznanie* ZnajdzZeznanie(const QString& nazwa) {
    const auto zeznanie = std::ranges::find_if(zeznaniaProgramu, [&](const tZeznanie& z) { return nazwa == z.Nazwa; });
    // Points into a constant array, so the result stays valid as long as the program runs.
    return zeznanie == zeznaniaProgramu.end() ? nullptr : &*zeznanie;
}

/// The return's key, such as "PIT362000_z1"; an annex's is this, "_" and its alias.
QString KluczZestawu(int numer, const QString& zeznanie) {
    return zeznanie + QString::number(rokPodatkowy) + znacznikNumeru + QString::number(numer);
}

TZestawFormul* OtwartyZestaw(int numer, const QString& zeznanie) {
    // A set counts as open when its return is open under the set's key and belongs to a set.
    return ZestawFormularza(ZnajdzFormularz(KluczZestawu(numer, zeznanie), podatnikDomyslny));
}

QString PlikWyborow() {
    return KatalogRoku(podatnikDomyslny, rokPodatkowy, false) + NazwaPlikuZestawow();
}

/// The dialog's choice is remembered with the set, when it is saved: opening writes nothing.
void ZapamietajWybor(TZestawFormul& zestaw, const tWyborZestawu& wybor) {
    // The number is part of each key: set 2 uses "jakiPIT2", "pit11_8B2" and "pit11_8Bm2".
    // ZeznanieZestawu and DajWyborZestawu read the same keys back.
    const QString numer = QString::number(wybor.Numer);
    const auto tak = [](bool wartosc) { return QString::number(wartosc ? 1 : 0); };
    zestaw.Wpisy = {{sekcjaWyborow, kluczZeznania + numer, wybor.Zeznanie},
                    {sekcjaWyborow, kluczPit11 + numer, tak(wybor.Pit11)},
                    {sekcjaWyborow, kluczPit11Malzonka + numer, tak(wybor.Pit11Malzonka)}};
}

/// One press of OK.
class TOtwieranie {
public:
    TOtwieranie(const tWyborZestawu& wybor, const tZeznanie& zeznanie, const tOknaZestawu& okna)
        : wybor_(wybor), zeznanie_(zeznanie), okna_(okna), klucz_(KluczZestawu(wybor.Numer, wybor.Zeznanie)),
          zestaw_(OtwartyZestaw(wybor.Numer, wybor.Zeznanie)) {}

    TZestawFormul* Wykonaj() {
        const bool bylOtwarty = zestaw_ != nullptr;
        // An open set only has its edits confirmed; otherwise the other sets must close before
        // this one is read. Any refusal or failure ends the opening with null.
        if (!(bylOtwarty ? ZatwierdzEdycje() : ZamknijInneZestawy() && WczytajZestaw()))
            return nullptr;
        // Must come before the calculation, which may change the documents; DolaczWybrane does the
        // same for new annexes, and Zglos speaks once after both.
        zmiany_.Zapamietaj(zestaw_->DokumentyZestawu());
        zestaw_->ObliczPrzyOtwarciu();
        // The year that a new return fills in by itself is no work to ask about at closing.
        if (!bylOtwarty && !zestaw_->Glowny()->ZBazy)
            zestaw_->Glowny()->Dane().Zmieniony = false;
        // Detaching goes first, so that the dependencies built for the new annexes no longer
        // include those that left.
        OdlaczNiewybrane();
        DolaczWybrane();
        zmiany_.Zglos();

        ZapamietajWybor(*zestaw_, wybor_);
        // Without an Otworz callback the list is empty, so an empty function is never called.
        for (TFormularz* dokument : okna_.Otworz ? zestaw_->DokumentyZestawu() : QList<TFormularz*>())
            okna_.Otworz(*dokument);
        return zestaw_;
    }

private:
    bool Wybrany(const tCzlonekZestawu& czlonek) const {
        return wybor_.Zalaczniki.contains(czlonek.Alias, Qt::CaseInsensitive);
    }

    bool ZatwierdzEdycje() const {
        const auto zatwierdz = [&](TFormularz* dokument) { return okna_.ZatwierdzEdycje(*dokument); };
        // Stops at the first document whose edit is not confirmed. Without a callback all count as
        // confirmed.
        return !okna_.ZatwierdzEdycje || std::ranges::all_of(zestaw_->DokumentyZestawu(), zatwierdz);
    }

    bool ZamknijInneZestawy() const {
        // The list is fetched anew in each round, because freeing a set changes it. Sets closed
        // before the person refuses one stay closed.
        while (!ListaZestawow().isEmpty()) {
            TZestawFormul* inny = ListaZestawow().last();
            // A set without a return has no document to ask about and is freed at once.
            if (okna_.Zamknij && inny->Glowny() && !okna_.Zamknij(*inny->Glowny()))
                return false;
            ZwolnijZestawZDokumentami(inny);
        }
        return true;
    }

    bool WczytajZestaw() {
        zestaw_ = NowyZestaw();
        // Stays true if Wczytaj throws: a faulty dependency is shown, and the opening goes on with
        // what was read.
        bool wczytany = true;
        PokazBladZaleznosci(
            [&] { wczytany = zestaw_->Wczytaj(klucz_, podatnikDomyslny, rokPodatkowy, zeznanie_.Modul); });
        if (wczytany && (zestaw_->Glowny() || WczytajSamoZeznanie()))
            return true;
        // NowyZestaw has already put the set on the list of live ones, so a failed reading must
        // take it off again with whatever documents it got.
        ZwolnijZestawZDokumentami(zestaw_);
        return false;
    }

    /// The set file does not list a return without annexes, and a damaged one may have lost its line.
    bool WczytajSamoZeznanie() {
        TFormularz* glowny = WczytajFormularz(zeznanie_.Modul, klucz_, podatnikDomyslny, rokPodatkowy);
        if (!glowny)
            return false;
        // For set 1 of PIT36 this gives "PIT-36(1) : A - Zestaw 1".
        glowny->UstawOpis(zeznanie_.Symbol + (" : " + NazwaZestawu(wybor_.Numer)));
        // Aliases come before the dependencies, which name members by alias.
        zestaw_->UzupelnijAliasy(*glowny);
        PokazBladZaleznosci([&] { zestaw_->BudujZaleznosci(); });
        return true;
    }

    void OdlaczNiewybrane() {
        // Goes through a copy, since detaching changes the set's own list of members.
        for (const tCzlonekZestawu& czlonek : QList(zestaw_->Czlonkowie())) {
            if (!czlonek.Dokument || zestaw_->CzyGlowny(czlonek.Dokument) || Wybrany(czlonek))
                continue;
            // Detached before the person is asked to close it: if they refuse, the document stays
            // open on its own, outside the set.
            PokazBladZaleznosci([&] { zestaw_->OdlaczOdZestawu(*czlonek.Dokument); });
            if (!okna_.Zamknij || okna_.Zamknij(*czlonek.Dokument))
                ZwolnijFormularz(czlonek.Dokument);
        }
    }

    void DolaczWybrane() {
        QList<TFormularz*> nowe;
        for (tCzlonekZestawu czlonek : zestaw_->NieotwarteFormularze()) {
            // An annex not chosen, without a module or not readable gives null and is skipped; the
            // others still join.
            czlonek.Dokument = Wybrany(czlonek) && !zestaw_->BezModulu(czlonek) ? DokumentZalacznika(czlonek) : nullptr;
            if (!czlonek.Dokument)
                continue;
            zestaw_->DodajFormularz(czlonek);
            nowe << czlonek.Dokument;
        }
        // Reading the set built its dependencies already.
        if (nowe.isEmpty())
            return;
        // Built once, after the last annex has joined and before the recalculation that relies on
        // them.
        PokazBladZaleznosci([&] { zestaw_->BudujZaleznosci(); });
        zmiany_.Zapamietaj(nowe);
        zestaw_->PrzeliczPoDolaczeniu(nowe);
        for (TFormularz* zalacznik : nowe) {
            zalacznik->ObliczPrzyOtwarciu();
            // What a new annex takes from its set is no work of the person's to ask about when it goes.
            if (!zalacznik->ZBazy)
                zalacznik->Dane().Zmieniony = false;
        }
    }

    TFormularz* DokumentZalacznika(const tCzlonekZestawu& czlonek) const {
        // Set 1 of PIT36 with alias PITD gives "PIT362000_z1_PITD".
        const QString klucz = klucz_ + '_' + czlonek.Alias;
        TFormularz* otwarty = ZnajdzFormularz(klucz);
        // An annex that the person kept open when it was detached is found here and joins again as
        // it stands, instead of being read a second time.
        return otwarty ? otwarty : WczytajFormularz(czlonek.Formularz, klucz, podatnikDomyslny, rokPodatkowy);
    }

    /// A module's faulty dependency line must not keep the person from their data.
    static void PokazBladZaleznosci(const std::function<void()>& krok) {
        // Only a std::runtime_error is shown and passed over; other exceptions go on to the
        // caller. The step itself ends where it threw.
        try {
            krok();
        } catch (const std::runtime_error& blad) {
            platform::ShowError(blad.what());
        }
    }

    // References, not copies: the object lives only within one expression of OtworzZestaw, where
    // the caller's arguments still exist.
    const tWyborZestawu& wybor_;
    const tZeznanie& zeznanie_;
    const tOknaZestawu& okna_;
    QString klucz_;
    TZestawFormul* zestaw_;
    TZmianyPrzyOtwarciu zmiany_;
};

} // namespace

QString NazwaZestawu(int numer) {
    // Set 2 is "B - Zestaw 2". Numbers start at 1, and only those up to 26 give a letter from A to
    // Z.
    return QChar('A' + numer - 1) + (" - Zestaw " + QString::number(numer));
}

int NumerZestawu(const TZestawFormul& zestaw) {
    // Takes what follows the first "_z": "PIT362000_z3" gives 3. A key without it gives 0, as does
    // a set without a return.
    return zestaw.Glowny() ? zestaw.Glowny()->KluczFormularza.section(znacznikNumeru, 1).toInt() : 0;
}

QString ZeznanieZestawu(int numer) {
    for (const tZeznanie& zeznanie : zeznaniaProgramu) {
        // A set that is open wins over the choice remembered in the file.
        if (OtwartyZestaw(numer, zeznanie.Nazwa))
            return zeznanie.Nazwa;
    }
    const QString nazwa = TIniFile(PlikWyborow()).ReadString(sekcjaWyborow, kluczZeznania + QString::number(numer));
    // A name in the file that is not among zeznaniaProgramu is answered as empty, like no choice
    // at all.
    return ZnajdzZeznanie(nazwa) ? nazwa : QString();
}

tWyborZestawu DajWyborZestawu(int numer, const QString& zeznanie) {
    const TIniFile plik(PlikWyborow());
    tWyborZestawu wybor{.Numer = numer,
                        .Zeznanie = zeznanie,
                        .Pit11 = plik.ReadBool(sekcjaWyborow, kluczPit11 + QString::number(numer)),
                        .Pit11Malzonka = plik.ReadBool(sekcjaWyborow, kluczPit11Malzonka + QString::number(numer))};

    const TZestawFormul* otwarty = OtwartyZestaw(numer, zeznanie);
    // A local set that never joins the list of live ones; it serves only to read the saved list of
    // members and goes at the end of the call.
    TZestawFormul zapisany;
    if (!otwarty)
        zapisany.WczytajSklad(KluczZestawu(numer, zeznanie), podatnikDomyslny, rokPodatkowy);
    // An open set also lists members that are not open, so there only those with a document count;
    // for a saved set every annex listed does.
    for (const tCzlonekZestawu& czlonek : (otwarty ? *otwarty : zapisany).Czlonkowie()) {
        // Only a return goes by its module's name.
        if ((czlonek.Dokument || !otwarty) && czlonek.Alias != czlonek.Formularz)
            wybor.Zalaczniki << czlonek.Alias;
    }
    return wybor;
}

TZestawFormul* OtworzZestaw(const tWyborZestawu& wybor, const tOknaZestawu& okna) {
    const tZeznanie* zeznanie = ZnajdzZeznanie(wybor.Zeznanie);
    // Also catches the empty name that ZeznanieZestawu answers for a set with no remembered
    // return.
    if (!zeznanie) {
        platform::ShowInformation("Wpierw wybierz PIT");
        return nullptr;
    }
    return TOtwieranie(wybor, *zeznanie, okna).Wykonaj();
}
