#pragma once

// The manner of taxation in PIT-36 and PIT-37, and its boxes.

inline constexpr int poleSposobu = 6;

inline constexpr int indywidualnie = 1;
inline constexpr int zMalzonkiem = 2;
inline constexpr int samotnyRodzic = 3;
