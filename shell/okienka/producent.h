#pragma once

// What the about box says of the maker. Whoever publishes the program fills these in, and with them
// the pages lic.htm and oferta.hta/firma.htm in data/help.
namespace producent {

inline constexpr char nazwa[] = "[nazwa producenta]";
inline constexpr char emailPomocy[] = "pomoc@example.invalid";
inline constexpr char telefonPomocy[] = "tel. [numer telefonu]";
inline constexpr char pierwszyAutor[] = "[autor programu]";
inline constexpr char drugiAutor[] = "[autor formularzy]";
inline constexpr char emailAutora[] = "autor@example.invalid";

} // namespace producent
