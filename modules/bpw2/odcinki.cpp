// What the coupons show.

#include "modules/bpw2/obliczenia.h"
#include "modules/bpw2/pola.h"
#include "modules/bpw2/zapis.h"

namespace {

/// The words begin after the cells of the check digits.
constexpr char wciecieSlow[] = "  ";

// Works out the text of a single field, the one asked about. Wypelnij reduces its number to that
// on the first coupon, and TekstPola reads the values there, so the same field gets the same text
// on each coupon. Notes are the exception.
class tTekstyOdcinka : public tReguly {
public:
    using tReguly::tReguly;

    void Wypelnij() {
        // A value that cannot be read is reported once, by the rules.
        Pola().Kontekst.CicheOdczyty = true;
        if (pole == 0)
            return;
        // Notes on the first page, fields 14 and 114, pass through both branches and keep what was
        // typed. Fields 214 and 314 are filled from them.
        if (const int wzor = NaPierwszymOdcinku(pole); wzor != poleAdnotacji)
            wynikTekst(TekstPola(wzor));
        else if (OdcinekPola(pole) > odcinkowNaStronie)
            wynikTekst(Adnotacja());
    }

private:
    QString TekstPola(int wzor) const {
        switch (wzor) {
        case poleRachunkuOdbiorcy: return RachunekOdbiorcy().Pierwsza;
        case poleRachunkuOdbiorcyCd: return RachunekOdbiorcy().Pierwsza.mid(kratekWLinii);
        case poleRachunkuOdbiorcyDrobne: return RachunekOdbiorcy().Druga;
        // Dashes fill the cells left over: a text of 7 characters gets 5. An empty amount stays
        // empty instead of becoming a row of dashes.
        case poleKwoty: return wypelniono(wzor) ? tekst(wzor).leftJustified(kratekKwoty, '-') : QString();
        case poleRachunkuZleceniodawcy: return Wplata() ? Slownie().Pierwsza : RachunekZleceniodawcy().Pierwsza;
        case poleRachunkuZleceniodawcyDrobne: return Wplata() ? QString() : RachunekZleceniodawcy().Druga;
        case poleSlownieDrobne: return Wplata() ? Slownie().Druga : QString();
        default: return LiniaTekstu(wzor).value_or(tekst(wzor));
        }
    }

    // Answers nothing only for a field outside the three pairs. An empty line is still an answer:
    // when the text went to small print, its cells must stay blank and not fall back to the raw
    // value.
    std::optional<QString> LiniaTekstu(int wzor) const {
        for (const tDwieLinie& pola : {odbiorca, zleceniodawca, tytul}) {
            const bool wKratkach = wsrod(wzor, {pola.Pierwsza, pola.Druga()});
            if (!wKratkach && !wsrod(wzor, {pola.PierwszaDrobna, pola.DrugaDrobna()}))
                continue;
            const tRozkladTekstu rozklad = RozlozTekst({tekst(pola.Pierwsza), tekst(pola.Druga())});
            const tLinie& linie = wKratkach ? rozklad.WKratkach : rozklad.Drobne;
            return wsrod(wzor, {pola.Pierwsza, pola.PierwszaDrobna}) ? linie.Pierwsza : linie.Druga;
        }
        return {};
    }

    bool Wplata() const { return zaznaczono(poleRodzaju, kratkaWplaty); }

    // Each of these four answers what goes into the cells and what into small print.

    tLinie Rachunek(int wzor, int kratki) const {
        // An account of 40 characters does not fit the recipient's 27 + 7 cells, so 10 stay in the
        // cells and 30 go to small print, which starts after those 10.
        const QString rachunek = wypelniono(wzor) ? RachunekWKratkach(tekst(wzor)) : QString();
        return rachunek.size() > kratki ? tLinie{rachunek.left(kratekBanku), rachunek.mid(kratekBanku)}
                                        : tLinie{rachunek, {}};
    }

    tLinie RachunekOdbiorcy() const { return Rachunek(poleRachunkuOdbiorcy, kratekWLinii + kratekRachunkuCd); }

    tLinie RachunekZleceniodawcy() const {
        // In a transfer the field may still hold the words of the current amount; they are not
        // shown as an account.
        const bool zostalySlowa = tekst(poleRachunkuZleceniodawcy).trimmed() == KwotaSlownie(kwota(poleKwoty));
        return zostalySlowa ? tLinie() : Rachunek(poleRachunkuZleceniodawcy, kratekWLinii);
    }

    /// No amount, no words.
    tLinie Slownie() const {
        if (kwota(poleKwoty) == 0)
            return {};
        const QString slowa = wciecieSlow + KwotaSlownie(kwota(poleKwoty));
        // The words of 123,45 take 25 characters, 27 with the indent, and just fit. Those of
        // 1234,56 take 31 and go to small print whole.
        return slowa.size() > kratekWLinii ? tLinie{{}, slowa} : tLinie{slowa, {}};
    }

    /// The second page repeats the notes of the first, coupon for coupon.
    QString Adnotacja() const {
        // Field 314 on coupon 4 looks at 114 on coupon 2. If that is empty, the note of the first
        // coupon, field 14, is used.
        const int naPierwszejStronie = NaOdcinku(OdcinekPola(pole) - odcinkowNaStronie, poleAdnotacji);
        return tekst(wypelniono(naPierwszejStronie) ? naPierwszejStronie : poleAdnotacji);
    }
};

} // namespace

void WypelnijOdcinki(const tPytanieOPole& pytanie) {
    tTekstyOdcinka(pytanie).Wypelnij();
}
