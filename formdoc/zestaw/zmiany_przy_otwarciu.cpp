/*
 * Keeps a copy of the stored amounts of a set of documents, later compares it with what the
 * documents hold, and adds an information message to a document for each amount that differs.
 * Zapamietaj has to run before the calculation at opening and Zglos after it, since the copied
 * texts are the only record here of the old values. Both work on single fields of single pages, so
 * a field repeated on several pages is compared page by page.
 */
#include "formdoc/zestaw/zmiany_przy_otwarciu.h"

#include "arvlib/core/liczby.h"
#include "formdoc/dokument/formularz.h"
#include "formdoc/dokument/formularze.h"

#include <algorithm>

namespace {

// Readable amounts compare as numbers, so a mere change of notation is not reported. A stored text
// that is no amount is compared as text; if only the present text is unreadable, the two count as
// different.
bool TaSamaKwota(const QString& zapisana, const QString& obecna) {
    const std::optional<Real> przed = KwotaLubBrak(zapisana);
    return przed ? przed == KwotaLubBrak(obecna) : zapisana == obecna;
}

/// Unbroken by the end of a line.
QString TekstKwoty(const QString& tekst, tTypPola typ) {
    const std::optional<Real> kwota = KwotaLubBrak(tekst);
    if (!kwota)
        return tekst;
    constexpr QChar twardaSpacja(0xA0);
    QString tekstKwoty = FormatujKwote(*kwota, 2) + (typ == tTypPola::Procent ? " %" : " zł");
    return tekstKwoty.replace(' ', twardaSpacja);
}

} // namespace

void TZmianyPrzyOtwarciu::Zapamietaj(const QList<TFormularz*>& dokumenty) {
    for (TFormularz* dokument : dokumenty) {
        if (!dokument->ZBazy || dokument->ObliczonyPrzyOtwarciu())
            continue;
        tZapisane zapisane{.Dokument = dokument, .Klucz = dokument->KluczFormularza};
        const tDaneFormul& dane = dokument->Dane();
        for (int stronica = 0; stronica < dane.IloscStronic(); ++stronica) {
            for (const tRekordWartosci& rekord : *dane.DajStronice(stronica)) {
                if (rekord.Pole != 0 && !rekord.Wartosc.isEmpty() && JestKwota(dokument->DajTypPola(rekord.Pole)))
                    zapisane.Kwoty.insert(IdPola(rekord.Pole, stronica), rekord.Wartosc);
            }
        }
        zapisane_ << zapisane;
    }
}

void TZmianyPrzyOtwarciu::Zglos() const {
    for (const tZapisane& zapisane : zapisane_) {
        // The document may be gone since Zapamietaj, so the kept pointer passes through
        // ZywyFormularz before anything is read from it.
        TFormularz* dokument = ZywyFormularz(zapisane.Dokument);
        if (!dokument || dokument->KluczFormularza != zapisane.Klucz)
            continue;
        QList<TNrPola> pola = zapisane.Kwoty.keys();
        // A hash has no dependable order; sorting keeps the messages in field order.
        std::ranges::sort(pola);
        bool zgloszono = false;
        for (const TNrPola klucz : pola) {
            const QString& zapisana = zapisane.Kwoty[klucz];
            const QString obecna = dokument->DajWartosc(klucz);
            if (TaSamaKwota(zapisana, obecna))
                continue;
            const tTypPola typ = dokument->DajTypPola(klucz.Pole);
            dokument->Komunikaty.DopiszBlad("Przy otwarciu przeliczono poz." + dokument->NazwaPola(klucz) +
                                                ": zapisana kwota " + TekstKwoty(zapisana, typ) + ", obecnie " +
                                                TekstKwoty(obecna, typ) + ".",
                                            klucz, tRodzajKomunikatu::Informacja);
            zgloszono = true;
        }
        // Notifies once per document, after its last message, and not at all when nothing changed.
        if (zgloszono)
            dokument->PowiadomOBledach();
    }
}
