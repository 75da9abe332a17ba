#include "arvlib/core/pliki_ini.h"

#include <algorithm>

namespace {

constexpr std::size_t maxZamknietych = 10;

} // namespace

// Made before and destroyed after all other globals, which may still save their data when they go.
[[gnu::init_priority(101)]] tPlikiIni PlikiIni;

tPlikiIni::~tPlikiIni() {
    for (const auto& [klucz, lista] : pliki_)
        lista->ZapiszPoCichu();
}

tListaIni& tPlikiIni::Otworz(const QString& nazwa, TrybyIni tryb, const QStringList* linie) {
    const QString sciezka = SciezkaPlikuIni(nazwa);
    const auto [wpis, nowy] = pliki_.try_emplace(sciezka.toUpper());
    if (nowy)
        wpis->second = std::make_shared<tListaIni>(sciezka);
    tListaIni& lista = *wpis->second;

    // Counted before it is loaded: events are handled while a lock is waited for, and they may open files too.
    ++lista.Licznik;
    lista.Tryb = tryb;
    const bool bylZamkniety = std::erase(zamkniete_, &lista) > 0;
    if (linie)
        lista.WczytajZListy(*linie);
    else if (nowy)
        lista.Wczytaj();
    else if (bylZamkniety)
        lista.OdswiezJesliZmieniony();
    if (!linie && !nowy && tryb.testFlag(TrybIni::OdNowa))
        lista.Wyczysc();
    return lista;
}

void tPlikiIni::Zamknij(tListaIni& lista) {
    if (lista.Licznik == 1)
        lista.ZapiszPrzyZamknieciu();
    if (--lista.Licznik > 0)
        return;
    zamkniete_.push_back(&lista);
    ZapomnijZamkniete(maxZamknietych);
}

bool tPlikiIni::Zapisz(const QString& nazwa) {
    const std::shared_ptr<tListaIni> lista = Znajdz(nazwa);
    return !lista || lista->Zapisz();
}

bool tPlikiIni::ZapiszWszystkie() {
    bool udane = true;
    // A copy, because files may come and go while a message is shown.
    for (const auto& [klucz, lista] : std::map(pliki_))
        udane = lista->Zapisz() && udane;
    return udane;
}

void tPlikiIni::ZapomnijZamkniete(std::size_t zostaw) {
    for (const tListaIni* lista : std::vector(zamkniete_)) {
        if (zamkniete_.size() > zostaw && !lista->Zmieniony())
            Usun(lista);
    }
}

void tPlikiIni::Zapomnij(const QString& nazwa) {
    if (const std::shared_ptr<tListaIni> lista = Znajdz(nazwa); lista && lista->Licznik == 0)
        Usun(lista.get());
}

std::shared_ptr<tListaIni> tPlikiIni::Znajdz(const QString& nazwa) const {
    const auto wpis = pliki_.find(SciezkaPlikuIni(nazwa).toUpper());
    return wpis != pliki_.end() ? wpis->second : nullptr;
}

void tPlikiIni::Usun(const tListaIni* lista) {
    std::erase(zamkniete_, lista);
    std::erase_if(pliki_, [&](const auto& wpis) { return wpis.second.get() == lista; });
}
