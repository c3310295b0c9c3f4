#pragma once
// The colours every part of the screen shares: text on the dark background, and frames.

#include "kit/kit.h"

inline constexpr kit::Color White = 0xFFFFFF;
inline constexpr kit::Color Black = 0x000000;
