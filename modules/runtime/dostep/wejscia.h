/*
 * Collects the functions of FORMKIT4 that do not draw into one table shared by the whole module.
 * Each member looks up its own address while the table is built, so a caller can use an entry like
 * a plain function without testing for the library first. Wejscia() builds the table at its first
 * call and hands out the same one afterwards.
 */
#pragma once

#include "contract/wejscia_pol.h"
#include "modules/runtime/dostep/uslugi.h"

/// The entries of FORMKIT4 that do not draw, bound by name.
struct tWejsciaPol {
    // The type argument fixes the signature used for the call, while the string alone decides
    // which address is found. Nothing compares the two, so a changed string still compiles.
    tWejscie<tZakoncz> Zakoncz{"Zakoncz"};
    tWejscie<tDodajCzcionke> DodajCzcionke{"DodajCzcionke"};
    tWejscie<tZaokraglij> Zaokraglij{"Zaokraglij"};
    tWejscie<tTrf> Trf{"Trf"};
    tWejscie<tDajFormatDaty> DajFormatDaty{"DajFormatDaty"};
    tWejscie<tNrPolaTx> NrPolaTx{"NrPolaTx"};
    tWejscie<tJestPole> JestPole{"JestPole"};
    tWejscie<tSearchPole> SearchPole{"SearchPole"};
    tWejscie<tSzukajTypPola> SzukajTypPola{"SzukajTypPola"};
    tWejscie<tUstawTypPola> UstawTypPola{"UstawTypPola"};
    tWejscie<tGetTekst> GetTekst{"GetTekst"};
    tWejscie<tSetTekst> SetTekst{"SetTekst"};
    tWejscie<tGetKwota> GetKwota{"GetKwota"};
    tWejscie<tSetKwota> SetKwota{"SetKwota"};
    tWejscie<tGetNumer> GetNumer{"GetNumer"};
    tWejscie<tGetTak> GetTak{"GetTak"};
    tWejscie<tGetData> GetData{"GetData"};
    tWejscie<tGetData_> GetData_{"GetData_"};
    tWejscie<tSetWynikKwota> SetWynikKwota{"SetWynikKwota"};
    tWejscie<tSetWynikProcent> SetWynikProcent{"SetWynikProcent"};
    tWejscie<tSetWynikTekst> SetWynikTekst{"SetWynikTekst"};
    tWejscie<tSetWynikWzor> SetWynikWzor{"SetWynikWzor"};
    tWejscie<tSetWynikTak> SetWynikTak{"SetWynikTak"};
    tWejscie<tSetWynikNumer> SetWynikNumer{"SetWynikNumer"};
    tWejscie<tSetWynikData> SetWynikData{"SetWynikData"};
    tWejscie<tOblPodDoch> OblPodDoch{"OblPodDoch"};
    tWejscie<tOblSkladkeZUS> OblSkladkeZUS{"OblSkladkeZUS"};
    tWejscie<tKwotaNaTekst> KwotaNaTekst{"KwotaNaTekst"};
    tWejscie<tProcNaTekst> ProcNaTekst{"ProcNaTekst"};
    tWejscie<tTekstNaKwote_a> TekstNaKwote_a{"TekstNaKwote_a"};
    tWejscie<tFormatujPole> FormatujPole{"FormatujPole"};
    tWejscie<tUsunPictures> UsunPictures{"UsunPictures"};
};

inline const tWejsciaPol& Wejscia() {
    // A local static is destroyed in reverse order of construction, so an object completed after
    // this table is gone before it.
    static const tWejsciaPol wejscia;
    return wejscia;
}
