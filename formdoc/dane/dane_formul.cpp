/*
 * Keeps the values, formulas and additional texts of a set of sheets and tells others when a value
 * changes. UstawWartosc spreads a change over the fields of one name, and UstawJednaWartosc does
 * the work for each. There is always at least one sheet. The copy in kopiaWartosci_ is dropped
 * whenever a value or additional text changes or another sheet becomes current.
 */
#include "formdoc/dane/dane_formul.h"

#include "formdoc/dane/haki_zestawu.h"

namespace {

quint32 NowyNumer() {
    static quint32 ostatni = 0;
    return ++ostatni;
}

} // namespace

tDaneFormul::tDaneFormul() : stronice_(1), numer_(NowyNumer()) {}

void tDaneFormul::Wyczysc() {
    stronice_.assign(1, {});
    stronica_ = 0;
    // Drops every receiver of this signal, so whoever still needs it must connect again after
    // clearing.
    disconnect(this, &tDaneFormul::ZmianaWartosci, nullptr, nullptr);
    Nazwy.WczytajAtrybuty({});
    ZwolnijBlok();
}

void tDaneFormul::UstawIloscStronic(int ilosc) {
    ilosc = std::max(ilosc, 1);
    // Fewer sheets means starting afresh: going from 3 to 2 empties the two that remain as well.
    // Growing keeps what is there.
    if (ilosc < IloscStronic())
        Wyczysc();
    stronice_.resize(ilosc);
}

const TStronica* tDaneFormul::DajStronice(int stronica) const {
    return stronica >= 0 && stronica < IloscStronic() ? &stronice_[stronica] : nullptr;
}

void tDaneFormul::UstawBiezacaStronice(int stronica) {
    if (stronica == stronica_ || !DajStronice(stronica))
        return;
    stronica_ = static_cast<quint16>(stronica);
    ZwolnijBlok();
}

const tRekordWartosci* tDaneFormul::Rekord(TNrPola klucz) const {
    const TStronica* stronica = DajStronice(klucz.Stronica);
    // While Wygaszony is set, fields read as if they had no record; DajWzor does not come this way
    // and still answers.
    return stronica && !Wygaszony ? stronica->Rekord(klucz.Pole) : nullptr;
}

QString tDaneFormul::DajWartosc(TNrPola klucz) const {
    const tRekordWartosci* rekord = Rekord(klucz);
    return rekord ? rekord->Wartosc : QString();
}

QString tDaneFormul::DajTekstPokazywany(TNrPola klucz) const {
    const tRekordWartosci* rekord = Rekord(klucz);
    return rekord ? rekord->TekstDodatkowy.value_or(rekord->Wartosc) : QString();
}

QString tDaneFormul::DajWzor(TNrPola klucz) const {
    const TStronica* stronica = DajStronice(klucz.Stronica);
    return stronica ? stronica->Wzory.value(klucz.Pole) : QString();
}

TNrPola tDaneFormul::IdPolaWg(int indeks, int stronica) const {
    const TStronica* wartosci = DajStronice(stronica);
    if (!wartosci || indeks < 0 || indeks >= wartosci->Count())
        return {};
    return IdPola((*wartosci)[indeks].Pole, stronica);
}

bool tDaneFormul::UstawWartosc(TNrPola klucz, const QString& tekst, const QString& wzor) {
    if (!DajStronice(klucz.Stronica))
        return false;
    bool zmiana = UstawJednaWartosc(klucz, tekst, wzor);
    for (const quint16 pole : Nazwy.PolaTejSamejNazwy(klucz.Pole))
        zmiana |= UstawJednaWartosc(IdPola(pole, klucz.Stronica), tekst, wzor);
    return zmiana;
}

bool tDaneFormul::UstawJednaWartosc(TNrPola klucz, const QString& tekst, const QString& wzor) {
    // The formula is stored even if the value then proves unchanged; the result speaks of the
    // value alone.
    if (wzor != zachowajWzor)
        UstawWzor(klucz, wzor);
    TStronica& stronica = stronice_[klucz.Stronica];
    // Has to be worked out before the value is set, while a missing record can still be seen. A
    // first "0" or "0,00" marks the data as changed but sends no signal.
    const bool noweZero = (tekst == u"0" || tekst == u"0,00") && !stronica.Rekord(klucz.Pole);
    if (!stronica.UstawWartosc(klucz.Pole, tekst))
        return false;

    ZaznaczZmiane();
    // The copy goes before Zestaw and the receivers are told, so none of them can meet the old
    // values in it.
    ZwolnijBlok();
    if (Zestaw)
        Zestaw->ZmianaPola(Alias, klucz.Pole);
    if (!noweZero)
        emit ZmianaWartosci(*this, klucz, tekst);
    return true;
}

void tDaneFormul::UstawWzor(TNrPola klucz, const QString& wzor) {
    if (!DajStronice(klucz.Stronica) || wzor == DajWzor(klucz))
        return;
    QMap<quint16, QString>& wzory = stronice_[klucz.Stronica].Wzory;
    // An empty formula is removed, not kept as an empty entry.
    if (wzor.isEmpty())
        wzory.remove(klucz.Pole);
    else
        wzory.insert(klucz.Pole, wzor);
    ZaznaczZmiane();
}

bool tDaneFormul::UstawTekstDodatkowy(TNrPola klucz, const std::optional<QString>& tekst) {
    if (!DajStronice(klucz.Stronica) || !stronice_[klucz.Stronica].UstawTekstDodatkowy(klucz.Pole, tekst))
        return false;
    ZwolnijBlok();
    return true;
}

void tDaneFormul::ZwolnijBlok() {
    kopiaWartosci_ = {};
}
