#pragma once

#include "formwin/print/drukarka.h"
#include "formwin/print/opcje_wydruku.h"

#include <QString>

/// Keeps one form's print settings in its INI file, a section for each printer. The measured margins belong to the
/// printer alone and go to WIN.INI. Without a file name nothing is kept.
struct tPamiecUstawien {
    QString Plik;
    QString Sekcja;
    QString Formularz;        ///< the upper-case name, which ends every key
    QString FormularzInaczej; ///< the other spelling: written too, and read when the first is missing
    TPrinterDevice Drukarka;

    QString WybranaDrukarka() const;
    void ZapiszWybranaDrukarke() const;

    /// A print colour that equals the form's is not stored, and so follows it.
    tUstawieniaWydruku Wczytaj(const QList<QColor>& koloryFormularza) const;
    void Zapisz(const tUstawieniaWydruku& ustawienia, const QList<QColor>& koloryFormularza) const;

    /// The page counts only when the settings give each page its own correction.
    tKorektaStrony WczytajKorekte(const tUstawieniaWydruku& ustawienia, int strona) const;
    void ZapiszKorekte(const tUstawieniaWydruku& ustawienia, int strona, const tKorektaStrony& korekta) const;
};
