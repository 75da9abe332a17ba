#pragma once

#include "arvlib/core/baza.h"

#include <optional>

class TFormularz;

/// daneform.fri: the index of all documents saved in one folder.
class TSpisDokumentow : public tBaza {
public:
    explicit TSpisDokumentow(const QString& katalog);

    void Dopisz(const TFormularz& dokument, const QString& opis);
    /// Answers the document's description, if it was listed.
    std::optional<QString> Usun(const QString& formularz, const QString& sekcja);

private:
    /// 0 is kept as no key.
    void ZapiszLiczbeSpisu(const QString& sekcja, const QString& klucz, int liczba);
};
