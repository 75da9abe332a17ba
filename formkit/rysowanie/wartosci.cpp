/*
 * Fetches a field's text and place for drawing, either from a ready block of values in the context
 * or by querying the program through its DostepDanych callback. Answers come back as one integer
 * that holds packed numbers or an address, and zero stands for no answer.
 */
#include "formkit/rysowanie/wartosci.h"

namespace {

std::intptr_t Zapytaj(const tKontekstDruku& kontekst, tPolecenieDostepu polecenie, quint16 numer, quint8 kratka = 0) {
    if (!kontekst.DostepDanych)
        return 0;
    return kontekst.DostepDanych(kontekst.Metoda,
                                 {.Klucz = {numer, kontekst.Stronica}, .Polecenie = polecenie, .Kratka = kratka});
}

QString Wartosc(const tKontekstDruku& kontekst, quint16 pole) {
    if (const tBlokWartosci* blok = kontekst.BlokWartosci) {
        int indeks = 0;
        return blok->Szukaj(pole, indeks) ? blok->Tekst(indeks).toString() : QString();
    }
    // Two queries are needed: the low byte of the first answer tells whether the field was found,
    // and its upper word is the index that the second one asks for.
    const std::intptr_t szukane = Zapytaj(kontekst, tPolecenieDostepu::SzukajPola, pole);
    if (Bajt(szukane, 0) == 0)
        return {};
    const auto* tekst =
        NaAdres<const QString>(Zapytaj(kontekst, tPolecenieDostepu::WartoscNaIndeksie, StarszeSlowo(szukane)));
    return tekst ? *tekst : QString();
}

} // namespace

QString TekstWyswietlany(const tKontekstDruku& kontekst, quint16 pole) {
    constexpr int najdluzszaKwota = 19;
    QString tekst = Wartosc(kontekst, pole);
    if (!kontekst.OdstepPrzedSeparatorem || tekst.size() > najdluzszaKwota)
        return tekst;
    // Puts a space before a separator with two digits or one after it: "1234,56" becomes "1234
    // ,56" and "12,5" becomes "12 ,5". Texts too short give a negative place and are passed over.
    for (const qsizetype miejsce : {tekst.size() - 3, tekst.size() - 2})
        if (miejsce >= 0 && (tekst.at(miejsce) == ',' || tekst.at(miejsce) == '.'))
            return tekst.insert(miejsce, ' ');
    return tekst;
}

std::optional<QRect> PolozenieOdProgramu(const tKontekstDruku& kontekst, quint16 pole, quint8 kratka) {
    if (!kontekst.Flagi.testFlag(tFlagaDruku::PytajOPolozenie))
        return {};
    const auto* miejsce =
        NaAdres<const tProstokatPola>(Zapytaj(kontekst, tPolecenieDostepu::PolozeniePola, pole, kratka));
    if (!miejsce)
        return {};
    return QRect(miejsce->X, miejsce->Y, miejsce->Szerokosc, miejsce->Wysokosc);
}
