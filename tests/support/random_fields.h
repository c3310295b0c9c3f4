#pragma once
// Random settled fields for checking a fast rule against its plain twin: every column height from
// 0 to 13 turns up (full columns and pieces in row 13 included), and the pieces come from a
// palette of one to five piece codes, ojama included, so that groups of every size occur.

#include <array>
#include <random>

#include "field/field.h"

inline Field randomSettledField(std::mt19937& random) {
  constexpr std::array<CellCode, 5> codes = {Red, Green, Blue, Yellow, Ojama};
  const int paletteSize = std::uniform_int_distribution<int>(1, 5)(random);
  std::uniform_int_distribution<int> height(0, FieldRows);
  std::uniform_int_distribution<int> pick(0, paletteSize - 1);
  Field field;
  for (int column = 1; column <= FieldColumns; ++column) {
    const int top = height(random);
    for (int row = 1; row <= top; ++row) field.at(column, row) = codes[pick(random)];
  }
  return field;
}
