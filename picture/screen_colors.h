#pragma once
// The colours every part of the screen and its pictures share: text on the dark background,
// frames, and the yellow that marks what to look at first (the first pair, a message, an answer).

#include "kit/kit.h"

inline constexpr kit::Color White = 0xFFFFFF;
inline constexpr kit::Color Black = 0x000000;
inline constexpr kit::Color HighlightYellow = 0xFFEE66;
