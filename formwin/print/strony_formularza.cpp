/*
 * Answers the printing code's questions about a form document and draws its pages. The calls go
 * through Param(), which checks the document anew each time, so an object kept after the document
 * was freed or its module unloaded finds no form and draws nothing. Page geometry comes from the
 * module and passes on to UlozStrone or UlozArkusz.
 */
#include "formwin/print/strony_formularza.h"

#include "formdoc/dokument/formularze.h"

namespace {

/// Paper has no window. This stands for one, so that a job's painting can be stopped apart from the screen's.
tIdOkna OknoPomocnicze() {
    static const char oknoPom = 0;
    return reinterpret_cast<tIdOkna>(&oknoPom);
}

} // namespace

tStronyFormularza::tStronyFormularza(TCustomFormul* dokument) : dokument_(dokument) {}

TParamFormul* tStronyFormularza::Param() const {
    return JestFormularz(dokument_) && dokument_->ModulZaladowany() ? &dokument_->DajParamFormul() : nullptr;
}

TModulFormularza tStronyFormularza::Modul() const {
    return Param() ? Param()->Modul() : TModulFormularza();
}

QString tStronyFormularza::PelnaNazwa() const {
    return Param() ? Param()->PelnaNazwaFormularza : QString();
}

tPamiecUstawien tStronyFormularza::Pamiec() const {
    const TParamFormul* param = Param();
    if (!param)
        return {};
    // Drukarka stays unset here; TWydrukFormul fills it in once it knows the printer.
    return {param->IniFileName, param->NazwaSekcji, param->KluczRejestru, param->NazwaFormularza};
}

QList<QColor> tStronyFormularza::Kolory() const {
    // Form colours are numbered from 1, so colour n lands at index n - 1.
    QList<QColor> kolory;
    for (int numer = 1; Param() && numer <= Param()->MaxKolorow(); ++numer)
        kolory << Param()->DajKolor(numer, tListaKolorow::Biezace);
    return kolory;
}

tFlagiDruku tStronyFormularza::FlagiWygladu() const {
    // PrzekreslajLinia needs both of its options: pwPrzekrLinia without pwPustePolaPrzekreslone
    // does not set it.
    const TParametryFormul opcje = Param() ? Param()->Parametry() : TParametryFormul();
    return tFlagiDruku()
        .setFlag(tFlagaDruku::PochyleWartosci, opcje.testFlag(pwPochylaCzcionkaDanych))
        .setFlag(tFlagaDruku::TekstySzybkie, opcje.testFlag(pwTekstySzybkie))
        .setFlag(tFlagaDruku::DuzeLitery, opcje.testFlag(pwWypelnieniaDuzymiLiterami))
        .setFlag(tFlagaDruku::PrzekreslajPuste, opcje.testFlag(pwPustePolaPrzekreslone))
        .setFlag(tFlagaDruku::PrzekreslajLinia, opcje.testFlags(pwPustePolaPrzekreslone | pwPrzekrLinia));
}

int tStronyFormularza::Ilosc(bool dwieStrony) const {
    return dwieStrony ? Modul().IloscArkuszy() : Modul().IloscStron();
}

bool tStronyFormularza::Obrocona(int strona) const {
    // Page 3 is turned when the orientations contain "3=1".
    return Modul().OrientacjeStron().contains(QString("%1=1").arg(strona));
}

tStronaFormularza tStronyFormularza::Strona(int numer) const {
    const TModulFormularza modul = Modul();
    return {numer, modul.ZasiegStrony(numer), modul.PolozenieStrony(numer, false), modul.PolozenieStrony(numer, true),
            Obrocona(numer)};
}

tZawartoscKartki tStronyFormularza::Zawartosc(int numer, bool dwieStrony, const tKorektaStrony& korekta) const {
    if (!dwieStrony)
        return UlozStrone(Strona(numer));
    // The number is now a sheet's, and either of its halves may be page 0, an empty one. Only the
    // second page's shift is taken from the correction here; UmiescNaKartce applies the rest.
    const tStronyArkusza arkusz = Modul().Arkusz(numer);
    return UlozArkusz(Strona(arkusz.Pierwsza), Strona(arkusz.Druga), korekta);
}

void tStronyFormularza::Maluj(QPainter& painter, int strona, const QRectF& obcinanie, tFlagiDruku flagi,
                              const QList<QColor>& kolory) const {
    const TParamFormul* param = Param();
    if (!param)
        return;
    // Handed over again for each page, because the same form is also shown on the screen in its
    // own colours.
    param->PrzekazCzcionki();
    param->PrzekazKolory(kolory);
    param->Modul().Maluj({OknoPomocnicze(), &painter, obcinanie, strona, dokument_->Dane().DajBlokDanych(), flagi});
}

void tStronyFormularza::PrzerwijRysowanie() const {
    Modul().PrzerwijRysowanie(OknoPomocnicze());
}
