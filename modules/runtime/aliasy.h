#pragma once

// The aliases under which the members of a set know each other.

namespace alias {

// A return goes by the name of its module.
inline constexpr char pit28[] = "F_PIT28";
inline constexpr char pit36[] = "F_PIT36";
inline constexpr char pit37[] = "F_PIT37";

inline constexpr char pitD[] = "PITD";
inline constexpr char pitO[] = "PITO";
inline constexpr char pitC[] = "PITC";
inline constexpr char pitCMalzonka[] = "PITC_MAL";
inline constexpr char pitM[] = "PITM";
inline constexpr char pitMMalzonka[] = "PITM_MAL";
inline constexpr char nip1[] = "NIP1";
inline constexpr char nip1Malzonka[] = "NIP1_MAL";
inline constexpr char nip3[] = "NIP3";
inline constexpr char nip3Malzonka[] = "NIP3_MAL";
inline constexpr char przelew[] = "BPW";

/// Ends the alias of the spouse's copy of an annex.
inline constexpr char koncowkaMalzonka[] = "_MAL";

} // namespace alias
