// The live sets.

#include "formdoc/zestaw/zestaw_formul.h"

#include "formdoc/dokument/formularze.h"

namespace {

using tZestawy = std::vector<std::unique_ptr<TZestawFormul>>;

tZestawy& Zestawy() {
    // Never destroyed, like the list of documents.
    static tZestawy& zestawy = *new tZestawy;
    return zestawy;
}

} // namespace

TZestawFormul* NowyZestaw() {
    return Zestawy().emplace_back(std::make_unique<TZestawFormul>()).get();
}

void ZwolnijZestaw(TZestawFormul* zestaw) {
    // Matched by address alone, so a null pointer or one to a set already gone removes nothing.
    std::erase_if(Zestawy(), [&](const auto& zywy) { return zywy.get() == zestaw; });
}

void ZwolnijZestawZDokumentami(TZestawFormul* zestaw) {
    // Checked against the list first, because the pointer is dereferenced below.
    if (!CzyZestaw(zestaw))
        return;
    // Copied while the set still exists. The set then goes before its documents, so it never holds
    // a freed one.
    const QList<TFormularz*> dokumenty = zestaw->DokumentyZestawu();
    ZwolnijZestaw(zestaw);
    for (TFormularz* dokument : dokumenty)
        ZwolnijFormularz(dokument);
}

void ZwolnijZestawyIFormularze() {
    // Sets first here too, as they point to the documents.
    Zestawy().clear();
    ZwolnijFormularze();
}

QList<TZestawFormul*> ListaZestawow() {
    QList<TZestawFormul*> lista;
    for (const auto& zestaw : Zestawy())
        lista << zestaw.get();
    return lista;
}

bool CzyZestaw(const TZestawFormul* zestaw) {
    return ListaZestawow().contains(zestaw);
}

TZestawFormul* ZestawFormularza(const TCustomFormul* dokument) {
    for (const auto& zestaw : Zestawy()) {
        // An empty alias means that the document is no member of that set.
        if (!zestaw->AliasFormularza(dokument).isEmpty())
            return zestaw.get();
    }
    return nullptr;
}
