#pragma once

#include "contract/procedura_pola.h"
#include "modules/runtime/definicja.h"

// What PIT-36 and PIT-37 state alike. The two number their fields the same up to 35.

inline constexpr char tytulZeznania[] =
    "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) w roku podatkowym.";

/// The annexes that more than one return may have.
namespace zalacznik {

tZalacznik PitD();
tZalacznik PitO();
tZalacznik Nip1();
tZalacznik Nip3();
tZalacznik Przelew();
/// The spouse's copy of an annex.
tZalacznik Malzonka(const tZalacznik& podatnika);

} // namespace zalacznik

/// Where a return keeps what its annexes feed.
struct tPolaZalacznikow {
    int IloscNip = 0;
    int OstatniaKwota = 0;
};

/// The copies only: what the rules read besides is found from them.
tZaleznosciOd ZaleznosciOdPitD();
tZaleznosciOd ZaleznosciOdPitO(const tPolaZalacznikow& pola);
/// For any of the four aliases of NIP-1 and NIP-3.
tZaleznosciOd ZaleznosciOdNip(const QString& aliasNip, const tPolaZalacznikow& pola);

/// The lines of the help map for the archive and for fields up to 35.
QStringList PomocStronyPierwszej();

/// "PIT-37 - 2000, " and the names of the spouses.
QString OpisZeznania(const QString& symbol, const tOdczyt& zeznanie);

/// The procedure of the fields for the costs of employment.
void OstrzezOLimicieKosztow(const ParametryProceduryPola& parametry);
