#pragma once

#include <QtGlobal>

#include <cstdint>

// Parameters and answers cross a library boundary as one number: an address, or words and bytes packed
// together. Only the code on either side of such a call needs these.

constexpr quint16 MlodszeSlowo(std::intptr_t liczba) {
    return static_cast<quint16>(liczba);
}

constexpr quint16 StarszeSlowo(std::intptr_t liczba) {
    return static_cast<quint16>(liczba >> 16);
}

/// Byte 0 is the lowest.
constexpr quint8 Bajt(std::intptr_t liczba, int numer) {
    return static_cast<quint8>(liczba >> (8 * numer));
}

constexpr std::intptr_t ZeSlow(int mlodsze, int starsze) {
    return static_cast<quint16>(mlodsze) | static_cast<std::intptr_t>(static_cast<quint16>(starsze)) << 16;
}

constexpr quint16 ZBajtow(int mlodszy, int starszy) {
    return static_cast<quint8>(mlodszy) | static_cast<quint8>(starszy) << 8;
}

inline std::intptr_t ZAdresu(const void* adres) {
    return reinterpret_cast<std::intptr_t>(adres);
}

template <class T>
T* NaAdres(std::intptr_t liczba) {
    return reinterpret_cast<T*>(liczba);
}
