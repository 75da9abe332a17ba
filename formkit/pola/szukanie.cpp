/*
 * Finds where a field's value lies in the value block and what type and format the field has in
 * its module. Values and positions come from the access callback when there is one, otherwise from
 * the block or the module. Types are found by running the module's pages through a print context
 * until one reports the field, and the answer is kept in the module so that the pages run once for
 * each field.
 */
#include "formkit/pola/wejscia.h"

#include <memory>

namespace {

bool SzukajWBloku(const tBlokWartosci* blok, quint16 pole, int& indeks) {
    indeks = -1;
    return blok && blok->Ilosc > 0 && blok->Szukaj(pole, indeks);
}

tFormatPola ZnalezionyFormat(const tKontekstDruku& druk) {
    // Filled by position, so the order has to follow the members of tFormatPola; the single
    // precision of the print serves both amounts and percentages.
    return {druk.Typ, druk.KrokZaokraglenia, druk.Dokladnosc, druk.Dokladnosc, druk.Obcinaj, druk.FormatDaty};
}

tZnalezionyTyp SzukajNaStronach(const tPolaModulu& modul, quint16 pole, void* druk) {
    tKontekstDruku& kontekst = *modul.DajDruk(druk);
    for (quint16 strona = 1; strona <= modul.IloscStron; ++strona) {
        // The context is prepared afresh for each page, and the field number is set only after
        // that, so that the preparation cannot undo it.
        modul.InicjujDruk(kontekst);
        kontekst.Pole = pole;
        modul.PrzegladajTypy(druk, strona);
        if (kontekst.Znaleziono)
            return {pole, strona, ZnalezionyFormat(kontekst)};
    }
    return {};
}

const tZnalezionyTyp& TypPola(tPolaModulu& modul, quint16 pole, void* druk) {
    auto znany = modul.ZnaneTypy.constFind(pole);
    if (znany == modul.ZnaneTypy.cend()) {
        // Owns a print context only when the caller brought none; a null pointer is not passed to
        // ZwolnijDruk, so the caller's context is left alone.
        const std::unique_ptr<void, void (*)(void*)> wlasny(druk ? nullptr : modul.UtworzDruk(), modul.ZwolnijDruk);
        const quint16 poleGlowne = modul.PolaGlowne.value(pole, pole);
        // A failed search is stored as well, with page 0, and is not repeated. The key is the
        // number asked for, while the stored Pole is that of the main field.
        znany = modul.ZnaneTypy.insert(pole, SzukajNaStronach(modul, poleGlowne, druk ? druk : wlasny.get()));
    }
    return *znany;
}

} // namespace

bool SEARCHPOLE(tKontekstPol& kontekst, quint16 pole, int& indeks) noexcept {
    if (kontekst.Dostep.Wywolaj) {
        const std::intptr_t odpowiedz = kontekst.Zapytaj(tPolecenieDostepu::SzukajPola, pole);
        // The reply packs two answers: the lowest byte says whether the field was found, the upper
        // word holds its index.
        indeks = StarszeSlowo(odpowiedz);
        return Bajt(odpowiedz, 0) != 0;
    }
    if (!kontekst.BezTekstuDodatkowego)
        return SzukajWBloku(kontekst.Blok, pole, indeks);
    if (pole >= przesuniecieDrugiegoTekstu)
        return SzukajWBloku(kontekst.Blok, pole - przesuniecieDrugiegoTekstu, indeks);
    // The shifted number has precedence, and the plain one is tried only when it is absent.
    return SzukajWBloku(kontekst.Blok, pole + przesuniecieDrugiegoTekstu, indeks) ||
           SzukajWBloku(kontekst.Blok, pole, indeks);
}

bool JESTPOLE(tKontekstPol& kontekst, quint16 pole) noexcept {
    if (kontekst.Dostep.Wywolaj)
        return Bajt(kontekst.Zapytaj(tPolecenieDostepu::JestPole, pole), 0) != 0;
    return kontekst.Modul && !kontekst.Modul->Pozycje.value(pole).isEmpty();
}

QString NRPOLATX(tKontekstPol& kontekst, quint16 pole) noexcept {
    QString pozycja;
    if (const auto* tekst = NaAdres<const QString>(kontekst.Zapytaj(tPolecenieDostepu::TekstPozycji, pole)))
        pozycja = *tekst;
    else if (!kontekst.Dostep.Wywolaj && kontekst.Modul)
        pozycja = kontekst.Modul->Tytuly.value(pole, kontekst.Modul->Pozycje.value(pole));
    return pozycja.isEmpty() ? QString::number(pole) : pozycja;
}

// On success replaces Pole, possibly with the main field's number, along with Format and strona.
// On failure all three stay as they were.
bool SZUKAJTYPPOLA(tKontekstPol& kontekst, quint16 pole, void* druk, quint16& strona) noexcept {
    if (!kontekst.Modul || !kontekst.Modul->UtworzDruk)
        return false;
    const tZnalezionyTyp& typ = TypPola(*kontekst.Modul, pole, druk);
    if (typ.Strona == 0)
        return false;
    kontekst.Pole = typ.Pole;
    kontekst.Format = typ.Format;
    strona = typ.Strona;
    return true;
}

void USTAWTYPPOLA(tKontekstPol& kontekst, quint16 pole) noexcept {
    quint16 strona = 0;
    SZUKAJTYPPOLA(kontekst, pole, nullptr, strona);
}
