#pragma once

// The positions that NIP-1 and NIP-3 number alike.
namespace nip {

inline constexpr int poleNip = 1;
inline constexpr int poleCelu = 4;
inline constexpr int poleUrzedu = 5;
inline constexpr int poleZakresuZmian = 6;
inline constexpr int polePoprzedniegoUrzedu = 7;
inline constexpr int poleNazwiska = 9;
inline constexpr int poleImienia = 10;
inline constexpr int poleDatyUrodzenia = 14;

} // namespace nip
