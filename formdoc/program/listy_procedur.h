#pragma once

#include "contract/procedura_pola.h"

#include <QHash>
#include <QString>

#include <functional>

class TFormularz;
class tBaza;

/// Procedures that documents and modules call by name, in any letter case.
template <class Procedura>
class TListaProcedur {
public:
    void Dodaj(const QString& nazwa, Procedura procedura) { procedury_.insert(nazwa.toUpper(), std::move(procedura)); }

    /// Empty when no procedure has that name.
    Procedura Znajdz(const QString& nazwa) const { return procedury_.value(nazwa.toUpper()); }

    void Wyczysc() { procedury_.clear(); }

private:
    QHash<QString, Procedura> procedury_;
};

using tProcDokumentu = std::function<void(TFormularz& dokument, tBaza& baza)>;

/// Called with the document's own base after reading.
TListaProcedur<tProcDokumentu>& ProcPoOdczycie();
/// Called with the document index after saving.
TListaProcedur<tProcDokumentu>& ProcPoZapisie();
/// Field procedures that a module names but does not export.
TListaProcedur<tProceduraPola*>& ProcPol();

void ZwolnijListyProc();
