#pragma once

#include "formdoc/dokument/formularze.h"
#include "formdoc/dokument/zatwierdzanie.h"
#include "formdoc/program/srodowisko.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "tests/support/sandbox.h"

#include <optional>
#include <stdexcept>

/// A fresh copy of the installed program, started as far as needs no window: settings read and modules scanned.
/// Its users link formdoc. Close all form windows before it goes; it frees the sets and documents.
class RunningProgram : public InstalledProgram {
public:
    RunningProgram() { Restart(); }

    /// Drops all that is in memory, saved or not, and starts again from the disk.
    void Restart() {
        environment_.reset();
        environment_.emplace(Path());
    }

    /// The open dialog's OK on set 1, such as `Open("PIT37", {"PITO"})`. Answers the return; its set is
    /// ZestawFormularza of it.
    TFormularz& Open(const QString& taxReturn, const QStringList& annexes = {}) {
        const TZestawFormul* set = OtworzZestaw({.Zeznanie = taxReturn, .Zalaczniki = annexes});
        if (!set)
            throw std::runtime_error("cannot open " + taxReturn.toStdString());
        return *set->Glowny();
    }

private:
    std::optional<TSrodowisko> environment_;
};

/// Types over a field and leaves it.
inline tWynikZatwierdzenia Type(TCustomFormul& document, int field, const QString& text) {
    return ZatwierdzTekst(document, IdPola(field), text);
}

inline void Tick(TCustomFormul& document, int field, int box, bool ticked = true) {
    ZatwierdzKratke(document, IdPola(field), box, ticked);
}

inline QString Value(const TCustomFormul& document, int field) {
    return document.DajWartosc(IdPola(field));
}

inline QStringList Messages(const TCustomFormul& document) {
    QStringList texts;
    for (const TRBledu& message : document.Komunikaty)
        texts << message.Tekst;
    return texts;
}
