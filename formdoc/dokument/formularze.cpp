#include "formdoc/dokument/formularze.h"

#include "formdoc/program/katalogi.h"
#include "platform/message_box.h"

#include <algorithm>

namespace {

using tFormularze = std::vector<std::unique_ptr<TFormularz>>;

tFormularze& Formularze() {
    // Never destroyed: at exit the modules and the windows that listen to documents may be gone already.
    static tFormularze& formularze = *new tFormularze;
    return formularze;
}

tFormularze::iterator Znajdz(const TCustomFormul* formularz) {
    return std::ranges::find_if(Formularze(), [&](const auto& zywy) { return zywy.get() == formularz; });
}

} // namespace

TFormularz* UtworzFormularz(const QString& modul, const QString& klucz, bool cichy, const QString& plikIni) {
    auto formularz = std::make_unique<TFormularz>();
    formularz->UstawIniFileName(plikIni);
    {
        const TPodniesienie tworzenie(tDaneFormul::Tworzenie);
        formularz->Inicjuj(modul.toUpper(), NowyNumerFormularza(modul), cichy);
    }
    if (!formularz->ModulZaladowany()) {
        if (!formularz->TekstBledu.isEmpty())
            platform::ShowError(formularz->TekstBledu);
        return nullptr;
    }
    formularz->KluczFormularza = klucz;
    return Formularze().emplace_back(std::move(formularz)).get();
}

TFormularz* OtworzFormularz(const QString& modul, const QString& klucz, bool cichy) {
    return UtworzFormularz(modul, klucz, cichy, PlikIniProgramu());
}

bool ZwolnijFormularz(TCustomFormul* formularz) {
    const auto miejsce = Znajdz(formularz);
    if (miejsce == Formularze().end())
        return true;
    if (formularz->Uzycia > 0)
        return false;
    Formularze().erase(miejsce);
    return true;
}

void ZwolnijFormularze() {
    std::exchange(Formularze(), {});
}

void UzywajFormularza(TCustomFormul* formularz, bool uzywaj) {
    if (JestFormularz(formularz))
        formularz->Uzycia = std::max(formularz->Uzycia + (uzywaj ? 1 : -1), 0);
}

QList<TFormularz*> ListaFormularzy() {
    QList<TFormularz*> lista;
    for (const auto& formularz : Formularze())
        lista << formularz.get();
    return lista;
}

bool JestFormularz(const TCustomFormul* formularz) {
    return ZywyFormularz(formularz) != nullptr;
}

TFormularz* ZywyFormularz(const TCustomFormul* formularz) {
    const auto miejsce = Znajdz(formularz);
    return miejsce == Formularze().end() ? nullptr : miejsce->get();
}

int NowyNumerFormularza(const QString& modul) {
    int najwyzszy = 0;
    for (const auto& formularz : Formularze()) {
        if (formularz->NazwaFormularza == modul.toUpper())
            najwyzszy = std::max(najwyzszy, formularz->NumerFormularza);
    }
    return najwyzszy + 1;
}

TFormularz* ZnajdzFormularz(const QString& klucz, int podatnik, int rok) {
    for (const auto& formularz : Formularze()) {
        if (formularz->KluczFormularza == klucz && (podatnik == 0 || formularz->NrPodatnika() == podatnik) &&
            (rok == 0 || formularz->RokFormularza() == rok))
            return formularz.get();
    }
    return nullptr;
}
