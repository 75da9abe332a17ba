/*
 * Fills and checks the identification fields, the manner of taxation, the counts of annexes and
 * the texts composed from parts. Much depends on field 6: a joint return requires the spouse's
 * data, while any other objects to it. daneIdentyfikacyjne hands the year to RokPodatkowy and the
 * other fields to PrzejmijDane, which reconciles them with the annexes before checking for gaps.
 * Composed texts come from Zloz, and skladowa clears their parts once the last change lies outside
 * them.
 */
#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/reguly_zeznania.h"
#include "modules/runtime/zeznanie/sposob_opodatkowania.h"

#include <array>

namespace {

// The boxes of every field that asks "the taxpayer or the spouse".
constexpr int kratkaPodatnika = 1;
constexpr int kratkaMalzonka = 2;

constexpr tZakres danePodatnika{12, 23};
// Each field lies 12 after the taxpayer's matching one, as 25 after 13; Nieobowiazkowe keeps to
// the same distance.
constexpr tZakres daneMalzonka{24, 35};

/// Not every address has a flat number or a post office of another name.
constexpr bool Nieobowiazkowe(int pole) {
    return wsrod(pole, {20, 23, 32, 35});
}

} // namespace

bool tRegulyZeznania::wspolnie() const {
    return zaznaczono(poleSposobu, zMalzonkiem);
}

bool tRegulyZeznania::bezSposobu() const {
    return !zaznaczono(poleSposobu, {indywidualnie, zMalzonkiem, samotnyRodzic});
}

bool tRegulyZeznania::odPolowy() const {
    return zaznaczono(poleSposobu, {zMalzonkiem, samotnyRodzic});
}

void tRegulyZeznania::daneIdentyfikacyjne() {
    if (pole == poleRoku)
        return RokPodatkowy();
    // While data is being loaded the annexes are not consulted and gaps are not reported; the
    // comparisons below still run.
    if (!wczytywanie())
        PrzejmijDane();

    const auto jakUPodatnika = [&](int malzonka, int podatnika) {
        // An empty spouse's field never counts as equal, so two blank fields bring no remark.
        return wypelniono(malzonka) && tekst(malzonka) == tekst(podatnika);
    };
    if (pole == 2 && jakUPodatnika(2, 1))
        uwaga("NIP małżonka jest taki sam jak NIP podatnika.");
    if (pole == 8 && dokument && !zaznaczono(pole, {1, 2}))
        uwaga("Nie zaznaczono kwadratu w poz." + poz() + ".");
    // Checked at the second of the two names only, so that there is one remark, and a shared
    // surname alone brings none.
    if (pole == 25 && jakUPodatnika(25, 13) && jakUPodatnika(24, 12))
        uwaga("Nazwisko i imię małżonka są takie same jak podatnika.");
}

void tRegulyZeznania::RokPodatkowy() {
    const QDate wpisany = data(pole);
    for (const tZrodloKopii& zrodlo : zrodlaKopii()) {
        const tInnyFormularz zalacznik = formularz(zrodlo.Alias);
        const QDate wZalaczniku = zalacznik.wlaczony() ? zalacznik.data(zrodlo.Pole) : QDate();
        // The first annex whose date differs from the field's wins; equal dates are passed over.
        // With 2000 in the field and annexes holding 2000 and 2001, the result is 2001.
        if (wZalaczniku.isValid() && wZalaczniku != wpisany)
            return wynikData(wZalaczniku);
    }
    if (!wpisany.isValid())
        wynikData({rokEdycji, 1, 1});
}

void tRegulyZeznania::PrzejmijDane() {
    // Field 2, the spouse's NIP, lies outside the range and has to be named.
    const bool malzonka = pole == 2 || daneMalzonka.Zawiera(pole);
    // PIT/D and PIT/O follow the spouse's data only in a joint return. In any other, what they hold is out of date
    // unless it has just been typed there.
    uzgodnijZZalacznikami([&](const QString& zalacznik) {
        if (!malzonka || wspolnie())
            return false;
        // Reached only for the spouse's data in a return that is not joint. PIT/D is then out of
        // date in any case, PIT/O only once a box in field 6 is ticked, and other annexes never.
        return zalacznik == alias::pitD || (zalacznik == alias::pitO && !bezSposobu() && !WpisaneWPitO());
    });

    if (pole == 1 && brakuje())
        uwaga("Nie wpisano numeru NIP podatnika poz." + poz() + " .");
    else if (pole == 7 || (danePodatnika.Zawiera(pole) && !Nieobowiazkowe(pole)))
        wymagane();
    else if (malzonka && dokument)
        SprawdzDaneMalzonka();
}

/// The program does not say which annex has changed, so this is certain only without the spouse's own annexes.
bool tRegulyZeznania::WpisaneWPitO() const {
    return zmienione == pole && std::ranges::none_of(zrodlaKopii(), [&](const tZrodloKopii& zrodlo) {
               return zrodlo.Alias.endsWith(alias::koncowkaMalzonka) && formularz(zrodlo.Alias).wlaczony();
           });
}

void tRegulyZeznania::SprawdzDaneMalzonka() {
    // In a return that is not joint a filled field 2 brings no remark, unlike 24..35.
    if (pole == 2) {
        if (wspolnie() && brakuje())
            uwaga("Nie wpisano numeru NIP małżonka w poz." + poz() + " .");
    } else if (wspolnie()) {
        if (!Nieobowiazkowe(pole))
            wymagane();
    } else if (wypelniono(pole)) {
        uwaga("Wypełniono dane małżonka w poz." + poz() +
              ". Należy zaznaczyć kwadrat 2 w poz.6 lub usunąć dane małżonka !");
    }
}

void tRegulyZeznania::sposobOpodatkowania(tNumery kwotyMalzonka, tNumery polaZKratkaMalzonka) {
    // A box already ticked is left alone, so this rule only ever fills an empty field 6.
    if (!bezSposobu())
        return;
    // 28 and 47 are the spouse's totals, one after odDochoduWPitO and odPodatkuWPitO; the numbers
    // have to change together.
    const tInnyFormularz pitO = formularz(alias::pitO);
    if (wypelniono(2) || wypelniono(24) || suma(kwotyMalzonka) != 0 ||
        std::ranges::any_of(polaZKratkaMalzonka, [&](int inne) { return zaznaczono(inne, kratkaMalzonka); }) ||
        (pitO.wlaczony() && pitO.suma({28, 47}) != 0))
        wynikKratka(zMalzonkiem);
}

bool tRegulyZeznania::jestKwota(tNumery pola) const {
    return std::ranges::any_of(pola, [&](int inne) { return kwota(inne) != 0; });
}

// obecny() decides whether the annexes are counted at all, wlaczony() which of them count. If the
// only one present is being detached, the result is therefore 0 and not `wedlugKwot`. With none
// present, a number the person has just typed stays.
void tRegulyZeznania::iloscZalacznikow(std::initializer_list<const char*> aliasy, int wedlugKwot) {
    // The amounts of an annex that is being detached are still here, but are about to go with it.
    if (std::ranges::any_of(aliasy, [&](const char* alias) { return formularz(alias).obecny(); }))
        wynikNumer(std::ranges::count_if(aliasy, [&](const char* alias) { return formularz(alias).wlaczony(); }));
    else if (zmienione != pole && wedlugKwot != numer(pole))
        wynikNumer(wedlugKwot);
}

void tRegulyZeznania::iloscZgloszenNip() {
    // The field's own number is passed as the fallback, so without any of these annexes the typed
    // count is kept.
    iloscZalacznikow({alias::nip1, alias::nip3, alias::nip1Malzonka, alias::nip3Malzonka}, numer(pole));

    const auto nieObaNaraz = [&](const char* nip1, const char* nip3, const QString& czyje) {
        if (formularz(nip1).wlaczony() && formularz(nip3).wlaczony()) {
            uwaga("Do zestawu jednocześnie załączono NIP-1 " + czyje + " i NIP-3 " + czyje +
                  ". Jeden z załączników należy odłączyć od zestawu.");
        }
    };
    nieObaNaraz(alias::nip1, alias::nip3, "podatnika");
    nieObaNaraz(alias::nip1Malzonka, alias::nip3Malzonka, "małżonka");
}

void tRegulyZeznania::zeznanieZPitD(int ktoDolacza) {
    const bool dolaczony = zaznaczono(ktoDolacza, {kratkaPodatnika, kratkaMalzonka});
    const bool wskazane = zaznaczono(pole, {1, 2, 3});
    // A missing box is reported only under `dokument`, a needless one at any time.
    if (dokument && dolaczony && !wskazane)
        uwaga("Nie zaznaczono kwadratu w poz." + poz() + ".");
    if (!dolaczony && wskazane) {
        uwaga("Niepotrzebnie zaznaczono kwadrat w poz." + poz() + " lub nie zaznaczono kwadratu w poz." +
              poz(ktoDolacza) + ".");
    }
}

void tRegulyZeznania::malzonekZPitD(int ktoDolacza, tZakres skladowe) {
    if (!zaznaczono(ktoDolacza, kratkaMalzonka)) {
        if (wypelniono(pole)) {
            uwaga("Niepotrzebnie wypełniono poz." + poz() + " lub nie zaznaczono kwadratu 2 w poz." + poz(ktoDolacza) +
                  ".");
        }
        return;
    }
    // Composed text takes precedence over what the field holds. When the parts are empty the field
    // keeps its text, which matters because skladowa clears the parts later.
    if (const QString malzonek = Zloz(skladowe); !malzonek.isEmpty())
        wynikTekst(malzonek);
    else if (brakuje())
        uwaga("Nie wypełniono poz." + poz() + ".");
}

void tRegulyZeznania::skladowaMalzonkaZPitD(int ktoDolacza, int zlozone, tZakres skladowe) {
    // Until the box is ticked nothing has been composed from it.
    if (zaznaczono(ktoDolacza, kratkaMalzonka) || zmienione == zlozone)
        skladowa(skladowe);
}

void tRegulyZeznania::adresDoKorespondencji(tZakres skladowe) {
    if (const QString adres = Zloz(skladowe); !adres.isEmpty())
        wynikTekst(adres);
}

void tRegulyZeznania::skladowa(tZakres skladowe) {
    // Parts left in place would be composed again and replace text typed straight into the
    // composed field.
    if (!zmienione.W(skladowe))
        wynikTekst({});
}

QString tRegulyZeznania::Zloz(tZakres skladowe) const {
    // Indexed by the part's place in the range, so a range may have at most four fields; at()
    // throws on a fifth.
    constexpr std::array laczniki{"", " , ", "\r\n", " "};
    QString calosc;
    for (int skladowa = skladowe.Od; skladowa <= skladowe.Do; ++skladowa) {
        // No separator is added while nothing precedes. With the first part empty, "X" second and
        // "Y" third, the result is X, a line break and Y.
        if (!calosc.isEmpty())
            calosc += laczniki.at(skladowa - skladowe.Od);
        calosc += tekst(skladowa);
    }
    return calosc;
}
