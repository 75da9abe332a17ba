/*
 * Keeps three program-wide lists of named procedures, each created at its first use and shared by
 * all callers.
 */
#include "formdoc/program/listy_procedur.h"

TListaProcedur<tProcDokumentu>& ProcPoOdczycie() {
    static TListaProcedur<tProcDokumentu> lista;
    return lista;
}

TListaProcedur<tProcDokumentu>& ProcPoZapisie() {
    static TListaProcedur<tProcDokumentu> lista;
    return lista;
}

TListaProcedur<tProceduraPola*>& ProcPol() {
    static TListaProcedur<tProceduraPola*> lista;
    return lista;
}

// Empties the lists but leaves them usable.
void ZwolnijListyProc() {
    ProcPoOdczycie().Wyczysc();
    ProcPoZapisie().Wyczysc();
    ProcPol().Wyczysc();
}
