#pragma once
// Towers: a column that stands far above the columns beside it. A start field with one looks
// odd and plays trivially (often one tall column and nothing else), so the designer and the
// varied search leave such fields out.

#include "field/field.h"

// How many rows a column must stand above each neighbour to be a tower.
inline constexpr int TowerRise = 6;

// True when some column is TowerRise or more rows taller than each of its neighbours (than its
// one neighbour, for columns 1 and 6).
bool hasTowerColumn(const Field& field);
