#include "formkit/rysowanie/wartosci.h"

#include <algorithm>

namespace {

std::intptr_t Zapytaj(const tKontekstDruku& kontekst, tPolecenieDostepu polecenie, quint16 numer) {
    if (!kontekst.DostepDanych)
        return 0;
    return kontekst.DostepDanych(kontekst.Metoda, {.Klucz = {numer, kontekst.Stronica}, .Polecenie = polecenie});
}

QString Wartosc(const tKontekstDruku& kontekst, quint16 pole) {
    if (const tBlokWartosci* blok = kontekst.BlokWartosci) {
        const std::span wpisy(blok->Wpisy(), blok->Ilosc);
        const auto wpis = std::ranges::lower_bound(wpisy, pole, {}, &tWpisWartosci::Pole);
        const bool jest = wpis != wpisy.end() && wpis->Pole == pole;
        return jest ? blok->Tekst(static_cast<int>(wpis - wpisy.begin())).toString() : QString();
    }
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
    for (const qsizetype miejsce : {tekst.size() - 3, tekst.size() - 2})
        if (miejsce >= 0 && (tekst.at(miejsce) == ',' || tekst.at(miejsce) == '.'))
            return tekst.insert(miejsce, ' ');
    return tekst;
}

std::optional<QRect> PolozenieOdProgramu(const tKontekstDruku& kontekst, quint16 pole) {
    if (!kontekst.Flagi.testFlag(tFlagaDruku::PytajOPolozenie))
        return {};
    const auto* miejsce = NaAdres<const tProstokatPola>(Zapytaj(kontekst, tPolecenieDostepu::PolozeniePola, pole));
    if (!miejsce)
        return {};
    return QRect(miejsce->X, miejsce->Y, miejsce->Szerokosc, miejsce->Wysokosc);
}
