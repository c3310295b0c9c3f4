#pragma once
// The colours every part of the screen shares: text on the dark background, and frames.

#include "kit/kit.h"

inline constexpr kit::Color White = 0xFFFFFF;
inline constexpr kit::Color Black = 0x000000;
// The box behind each pair of a preview, on the generator screen and in the play view.
inline constexpr kit::Color PairBoxGrey = 0xAAAAAA;
