#pragma once

#include "contract/kontekst_pol.h"
#include "modules/runtime/definicja.h"
#include "modules/runtime/druk/malarz.h"

#include <QHash>

#include <optional>
#include <vector>

struct tPolozeniePola {
    int Strona = 0;
    tTypPola Typ{};
    tRodzajPola Rodzaj{};
    tProstokatPola Prostokat;
};

struct tTrafionePole {
    int Pole = 0;
    int Kratka = 0;
    tRodzajPola Rodzaj{};
};

/// One paint of one page.
struct tMalowanie {
    tIdOkna Okno = 0;
    QPainter* Painter = nullptr;
    QRectF Obcinanie;
    int Strona = 0;
    platform::Handle Dane = 0;
    tFlagiDruku Flagi;
    quint16 Tag = 0;
};

/// The pages of a registered form, counted from 1, and all that their painters are run for.
/// A page that does not exist is left alone and holds nothing.
class tStronyModulu {
public:
    explicit tStronyModulu(const tDefinicjaFormularza& definicja);
    Q_DISABLE_COPY_MOVE(tStronyModulu)

    int Ilosc() const { return static_cast<int>(strony_.size()); }
    bool Jest(int strona) const { return strona >= 1 && strona <= Ilosc(); }

    /// Answers the abort byte; `zasieg` receives the extent.
    quint8 Maluj(const tMalowanie& malowanie, tObszar& zasieg);
    tObszar Zmierz(int strona);

    /// Box 0 is the field's first.
    std::optional<tPolozeniePola> SzukajPola(int pole, int kratka);
    std::optional<tTrafionePole> SzukajWPunkcie(const tPunktStrony& punkt);
    QString OpisPola(int pole, int kratka, int strona);

    /// The groups of dictionary keys with their numbers: all, or with a field only its own.
    std::vector<tLiniaWyniku> Grupy(int pole = 0);
    /// Without a name, of all groups.
    std::vector<tLiniaWyniku> TekstyGrupy(const QString& grupa);
    std::vector<tLiniaWyniku> NazwyPol(int& najwiekszePole);

    /// For field contexts, through which FORMKIT4 finds the types of fields.
    tPolaModulu& PolaModulu() { return pola_; }

private:
    void Przejdz(tDruk_Formularz& druk, int strona, tTrybMalarza tryb);
    std::vector<tLiniaWyniku> Zbierz(tDruk_Formularz& druk, tTrybMalarza tryb);
    std::optional<tPolozeniePola> SzukajNaStronach(int pole, int kratka);

    const tPapier& papier_;
    std::vector<tUkladStrony> strony_;
    tPolaModulu pola_;
    QHash<std::pair<int, int>, std::optional<tPolozeniePola>> polozenia_; ///< by field and box, once asked
};

/// The oldest paint that is running for the window; null when there is none.
tKontekstDruku* RysowanieDlaOkna(tIdOkna okno);
/// Without a window, every paint.
void PrzerwijMalowanie(std::optional<tIdOkna> okno);
