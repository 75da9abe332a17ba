/*
 * Stores the result of a field's calculation in the context or, during a check, compares it with
 * what the field holds and reports a difference. Each setter goes through ZacznijWynik, which
 * discards the previous result text and says whether a new one is wanted. FORMATUJPOLE uses the
 * same setters without a calculation: it reads the field's own value and sets it again, which
 * brings it into the field's format.
 */
#include "formkit/pola/daty.h"
#include "formkit/pola/wejscia.h"

namespace {

constexpr int ostatniaKratka = 88;

/// Marks that the field has a result. True when the caller is to give its text, which a check does not need.
bool ZacznijWynik(tKontekstPol& kontekst) {
    kontekst.TekstWyniku.reset();
    kontekst.JestWynik = true;
    return !kontekst.Sprawdzanie;
}

QString TekstKwoty(const tKontekstPol& kontekst, tTrybKwoty tryb, Real kwota, tKwotaNaTekst& naTekst) {
    // Zero is written only if the option, the mode and the context all allow it; otherwise the
    // field stays blank.
    const bool zZerem = kontekst.Opcje.ZeraKwot && tryb == tTrybKwoty::ZZerem && !kontekst.PusteZero;
    if (kwota == 0 && !zZerem)
        return {};
    return kontekst.ZeZnakiem && kwota > 0 ? '+' + naTekst(kontekst, kwota) : naTekst(kontekst, kwota);
}

/// Gives the result or, in a check, compares it. Answers by how much the field is above it, if that is to be reported.
std::optional<Real> UstalKwote(tKontekstPol& kontekst, tTrybKwoty tryb, Real kwota, tKwotaNaTekst& naTekst) {
    const Real obliczona = ZAOKRAGLIJ(kontekst, kwota);
    if (ZacznijWynik(kontekst)) {
        kontekst.TekstWyniku = TekstKwoty(kontekst, tryb, obliczona, naTekst);
        return {};
    }
    // Because this is a check, the read gives the stored text and not the result. Amounts that
    // differ but are written alike, as 10.001 and 10 are with two decimals, do not count as
    // different.
    const Real wpisana = GETKWOTA(kontekst, kontekst.Pole);
    if (kontekst.BezNiezgodnosci || wpisana == obliczona || naTekst(kontekst, wpisana) == naTekst(kontekst, obliczona))
        return {};
    return wpisana - obliczona;
}

void ZglosNiezgodnosc(tKontekstPol& kontekst, const QString& tekst) {
    SETBLAD(kontekst, tRodzajKomunikatu::Wazny, tekst);
    kontekst.BylaNiezgodnosc = true;
}

void FormatujWartosc(tKontekstPol& kontekst) {
    const tTypPola typ = kontekst.Format.Typ;
    if (JestKwota(typ)) {
        // Remembers whether the field was blank, since GETKWOTA gives 0 for both a blank and a
        // zero; a blank one must not turn into a written zero.
        const bool puste = GETTEKST(kontekst, kontekst.Pole).isEmpty();
        // An unreadable value sets no result, so FORMATUJPOLE does not replace the text.
        if (const Real kwota = GETKWOTA(kontekst, kontekst.Pole); !kontekst.BladOdczytu)
            SETWYNIKKWOTA(kontekst, puste ? tTrybKwoty::BezZera : tTrybKwoty::ZZerem, kwota);
    } else if (typ == tTypPola::Numer) {
        if (const qint32 numer = GETNUMER(kontekst, kontekst.Pole); !kontekst.BladOdczytu)
            SETWYNIKNUMER(kontekst, numer);
    } else if (typ == tTypPola::Data) {
        if (const QDate data = GETDATA(kontekst, kontekst.Pole); !kontekst.BladOdczytu)
            SETWYNIKDATA(kontekst, data);
    }
}

} // namespace

void SETBLAD(tKontekstPol& kontekst, tRodzajKomunikatu rodzaj, const QString& tekst) noexcept {
    if (kontekst.DodajKomunikat)
        kontekst.DodajKomunikat(kontekst, rodzaj, tekst);
}

void SETTEKST(tKontekstPol& kontekst, quint16 pole, const QString& tekst) noexcept {
    // The record only points at the caller's text, which is sure to exist just for the duration of
    // this call.
    const tZapisWartosci zapis{&tekst};
    kontekst.Zapytaj(tPolecenieDostepu::ZapiszWartosc, pole, &zapis);
}

void SETKWOTA(tKontekstPol& kontekst, quint16 pole, Real kwota) noexcept {
    // The precision is that of the context's current format, not one looked up for pole.
    SETTEKST(kontekst, pole, KWOTANATEKST(kontekst, kwota));
}

void SETWYNIKKWOTA(tKontekstPol& kontekst, tTrybKwoty tryb, Real kwota) noexcept {
    // Keeps the amount before rounding, and does so in a check too.
    kontekst.OstatniaKwota = kwota;
    if (const std::optional<Real> roznica = UstalKwote(kontekst, tryb, kwota, KWOTANATEKST)) {
        ZglosNiezgodnosc(kontekst, "Wartość w poz.: " + NRPOLATX(kontekst, kontekst.Pole) +
                                       " niezgodna z obliczoną o " + KWOTANATEKST(kontekst, *roznica) + " .");
    }
}

void SETWYNIKPROCENT(tKontekstPol& kontekst, tTrybKwoty tryb, Real procent) noexcept {
    if (UstalKwote(kontekst, tryb, procent, PROCNATEKST))
        ZglosNiezgodnosc(kontekst,
                         "Niezgodny procent z obliczonym w polu: " + NRPOLATX(kontekst, kontekst.Pole) + " .");
}

void SETWYNIKTEKST(tKontekstPol& kontekst, const QString& tekst) noexcept {
    if (ZacznijWynik(kontekst))
        kontekst.TekstWyniku = tekst;
}

void SETWYNIKWZOR(tKontekstPol& kontekst, const QString& wzor) noexcept {
    const QChar znacznik = znacznikWzoru;
    // Copies the earlier result first, because SETWYNIKTEKST clears it. With M as the marker, a
    // result "12" and a formula "a+b" give "M12Ma+b", and without a result "Ma+b".
    const QString wartosc = kontekst.TekstWyniku ? znacznik + *kontekst.TekstWyniku : QString();
    SETWYNIKTEKST(kontekst, wartosc + znacznik + wzor);
}

void SETWYNIKTAK(tKontekstPol& kontekst, const tKratki& kratki) noexcept {
    QString tekst;
    for (int kratka = 1; kratka <= ostatniaKratka; ++kratka) {
        if (kratki[kratka])
            tekst = tekst.leftJustified(kratka, u'0') + u'1';
    }
    // Has to precede the assignment, since it clears the text. Unlike in the other setters, the
    // text is kept in a check as well.
    ZacznijWynik(kontekst);
    kontekst.TekstWyniku = tekst;
}

void SETWYNIKNUMER(tKontekstPol& kontekst, qint32 numer) noexcept {
    if (!ZacznijWynik(kontekst))
        return;
    // TRF would add the separator and dash to any value without decimals, so the option is off for
    // this call and restored afterwards.
    const bool zKreska = std::exchange(kontekst.Opcje.KreskaZaZlotymi, false);
    kontekst.TekstWyniku = numer != 0 || kontekst.Opcje.ZeraNumerow ? TRF(kontekst, numer, 0, 0) : QString();
    kontekst.Opcje.KreskaZaZlotymi = zKreska;
}

void SETWYNIKNUMERZFLAGA(tKontekstPol& kontekst, quint16, qint32 numer) noexcept {
    SETWYNIKNUMER(kontekst, numer);
}

void SETWYNIKDATA(tKontekstPol& kontekst, QDate data) noexcept {
    if (ZacznijWynik(kontekst))
        kontekst.TekstWyniku = DataNaTekst(data, kontekst.Zapis, kontekst.Format.SkladnikiDaty);
}

std::intptr_t FORMATUJPOLE(tKontekstPol& kontekst, const tZadanieObliczen& zadanie) noexcept {
    // USTAWTYPPOLA leaves the format untouched when it finds no type, so one from an earlier field
    // has to be cleared here.
    kontekst.Format = {};
    USTAWTYPPOLA(kontekst, zadanie.Pole);
    // Set after USTAWTYPPOLA, which may have put the main field's number here; the value must be
    // read from the field that was asked for.
    kontekst.Pole = zadanie.Pole;
    kontekst.Stronica = zadanie.Stronica;
    kontekst.SkalaPodatkowa = zadanie.SkalaPodatkowa;
    kontekst.BezTekstuDodatkowego = true;
    FormatujWartosc(kontekst);
    // Answers that there is a text only if a result was set outside a check.
    return kontekst.Odpowiedz(kontekst.JestWynik && !kontekst.Sprawdzanie);
}
