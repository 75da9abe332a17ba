/*
 * Keeps the records of one sheet so that a field without a value and without a second text has no
 * record. Setting a value replaces the whole record, which also drops its second text.
 */
#include "formdoc/dane/stronica.h"

const tRekordWartosci* TStronica::Rekord(quint16 pole) const {
    int indeks = 0;
    return Find(pole, indeks) ? &(*this)[indeks] : nullptr;
}

bool TStronica::UstawWartosc(quint16 pole, const QString& tekst) {
    int indeks = 0;
    const bool jest = Find(pole, indeks);
    // A missing field compares as empty, so clearing it is no change.
    if (tekst == (jest ? (*this)[indeks].Wartosc : QString()))
        return false;

    if (!jest)
        Add({pole, tekst});
    else if (tekst.isEmpty())
        Delete(indeks);
    else
        (*this)[indeks] = {pole, tekst};
    return true;
}

bool TStronica::UstawTekstDodatkowy(quint16 pole, std::optional<QString> tekst) {
    int indeks = 0;
    if (!Find(pole, indeks)) {
        const bool potrzebny = tekst && !tekst->isEmpty();
        if (potrzebny)
            Add({pole, {}, tekst});
        return potrzebny;
    }

    tRekordWartosci& rekord = (*this)[indeks];
    // In a record without a value an empty text equals that value, so it is reset here and the
    // record is deleted below.
    if (tekst == rekord.Wartosc)
        tekst.reset();
    if (tekst == rekord.TekstDodatkowy)
        return false;
    rekord.TekstDodatkowy = tekst;
    if (!tekst && rekord.Wartosc.isEmpty())
        Delete(indeks);
    return true;
}
