#pragma once

#include "modules/runtime/opis/opis.h"
#include "modules/runtime/plansze/komponent.h"

#include <vector>

namespace plansza {

inline constexpr int szerokoscZakladki = 560;

/// One page of the boards, filled from top to bottom.
class tZakladka {
public:
    explicit tZakladka(QString nazwa);

    const QString& Nazwa() const { return nazwa_; }
    tKomponent Strona() const;

    void DodajTytul(const opis::tSekcja& sekcja);
    void DodajNaglowki(const opis::tBlok& tabela);
    /// Also adds the rows of the fields that stand behind its cells.
    void DodajWiersz(const opis::tBlok& blok, const opis::tWiersz& wiersz);

private:
    /// A field between its left and right edge.
    struct tMiejsce {
        opis::tKomorka Komorka;
        int Od = 0;
        int Do = 0;
    };
    using tMiejsca = std::vector<tMiejsce>;

    static tMiejsca Rozmiesc(const opis::tBlok& blok, const opis::tWiersz& wiersz);
    /// Each answers the y at which it ends.
    int UlozEtykiete(const QString& nazwa, const QString& objasnienie, int od, int doX);
    int UlozPola(const tMiejsca& miejsca);
    void DodajPodpola(const tMiejsca& miejsca);
    void DodajSkladowe(const opis::tKomorka& komorka);

    QString nazwa_;
    tKomponent tresc_{"TScrollBox_f"};
    int y_;
    bool podTytulem_ = true; ///< the next row needs no line above it
};

} // namespace plansza
