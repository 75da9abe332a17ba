/*
 * Compile-time lists of annex aliases, four for PIT28A and two for PIT28B.
 */
#pragma once

#include <array>

namespace alias {

inline constexpr std::array pit28A{"PIT28A_1", "PIT28A_2", "PIT28A_3", "PIT28A_4"};
inline constexpr std::array pit28B{"PIT28B_1", "PIT28B_2"};

} // namespace alias
