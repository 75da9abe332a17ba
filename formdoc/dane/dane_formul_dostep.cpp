// The store as modules see it.

#include "formdoc/dane/dane_formul.h"

#include "arvlib/core/teksty.h"
#include "formdoc/dane/blok_wartosci.h"
#include "formdoc/dane/haki_zestawu.h"
#include "formdoc/dane/wywolania.h"

using enum tPolecenieDostepu;

// A module whose interface number is below interfejsZDeskryptorem gets a copy of the values; a
// newer one gets a descriptor through which it calls back into DostepDanych.
platform::Handle tDaneFormul::DajBlokDanych(tTrybBloku tryb) {
    // std::exchange stores the new mode and yields the old one, so the copy is dropped just when
    // the two differ. Otherwise a copy built for the other mode would be handed out again.
    if (std::exchange(trybBloku_, tryb) != tryb)
        ZwolnijBlok();

    if (NumerInterfejsu < interfejsZDeskryptorem) {
        if (!kopiaWartosci_)
            kopiaWartosci_ = ZbudujBlokWartosci(stronice_[stronica_], tryb);
        return kopiaWartosci_.Get();
    }

    // The descriptor outlives changes of values, since a module may make them while it holds the descriptor.
    if (!deskryptor_)
        deskryptor_ = platform::GlobalBlock::OfRecord(tDeskryptorDostepu{WywolajDostepDanych, {this, numer_}});
    // The descriptor is kept between calls, so its count is renewed here each time.
    if (auto* deskryptor = deskryptor_.Record<tDeskryptorDostepu>())
        deskryptor->IloscWartosci = static_cast<quint16>(stronice_[stronica_].Count());
    return deskryptor_.Get();
}

std::intptr_t tDaneFormul::DostepDanych(const tPytanieDostepu& pytanie) {
    // This must come before the test of pytanie.Alias below: here the alias is the thing asked
    // about, not the member that the question is meant for.
    if (pytanie.Polecenie == WlasnyAlias)
        return pytanie.Alias && !Alias.isEmpty() && TaSamaNazwa(*pytanie.Alias, Alias);
    if (pytanie.Polecenie == PolozeniePola)
        return 0;
    if (pytanie.Alias) {
        // The comparison adds 1 for a search and 0 for other commands.
        odczytyZInnych_ += pytanie.Polecenie == SzukajPola;
        return Zestaw ? Zestaw->DostepDoPolaZestawu(pytanie) : 0;
    }

    switch (pytanie.Polecenie) {
    // The module receives an address, so the text is held in a member; the next such question
    // overwrites it.
    case TekstPozycji: tekstPozycji_ = NazwaPola(pytanie.Klucz); return ZAdresu(&tekstPozycji_);
    case JestPole: return Nazwy.MaNazwe(pytanie.Klucz.Pole);
    case tPolecenieDostepu::StanDokumentu: return StanDokumentu().toInt();
    // A null text pointer in the record counts as an empty text, so a null Wartosc clears the
    // field.
    case ZapiszWartosc:
        if (const tZapisWartosci* zapis = pytanie.Zapis)
            UstawWartosc(pytanie.Klucz, zapis->Wartosc ? *zapis->Wartosc : "", zapis->Wzor ? *zapis->Wzor : "");
        return 0;
    default: return OdpowiedzOStronicy(pytanie);
    }
}

std::intptr_t tDaneFormul::OdpowiedzOStronicy(const tPytanieDostepu& pytanie) const {
    const TStronica* stronica = DajStronice(pytanie.Klucz.Stronica);
    if (!stronica || Wygaszony)
        return 0;

    // Klucz.Pole is a field number for SzukajPola, but for the other commands here a position in
    // the sheet, counted from 0.
    int indeks = pytanie.Klucz.Pole;
    if (pytanie.Polecenie == SzukajPola) {
        const bool jest = stronica->Find(pytanie.Klucz.Pole, indeks);
        return ZeSlow(jest, indeks);
    }
    if (indeks >= stronica->Count())
        return 0;

    const tRekordWartosci& rekord = (*stronica)[indeks];
    if (pytanie.Polecenie == PoleNaIndeksie)
        return rekord.Pole;
    if (pytanie.Polecenie != WartoscNaIndeksie)
        return 0;
    // The test is on the optional and not on its text, so an empty second text still takes the
    // place of the value.
    const bool dodatkowy =
        rekord.TekstDodatkowy && trybBloku_ == tTrybBloku::ZTekstamiDodatkowymi && !pytanie.BezTekstuDodatkowego;
    return ZAdresu(dodatkowy ? &*rekord.TekstDodatkowy : &rekord.Wartosc);
}

tStanyDokumentu tDaneFormul::StanDokumentu() const {
    return tStanyDokumentu()
        .setFlag(tStanDokumentu::Tworzenie, Tworzenie > 0)
        .setFlag(tStanDokumentu::Wczytywanie, Wczytywanie > 0)
        .setFlag(tStanDokumentu::Odczyt, Odczyt > 0);
}
