#pragma once
// The chain link's cell digits, one table read both ways: writing a link and reading one back.

#include <array>

#include "field/field.h"

struct ChainLinkDigit {
  CellCode cell;
  char digit;
};

inline constexpr std::array<ChainLinkDigit, 5> ChainLinkDigits = {{
    {Empty, '0'},
    {Red, '4'},
    {Green, '7'},
    {Blue, '5'},
    {Yellow, '6'},
}};

// The digit of a cell; '0', as for an empty cell, for a cell the link cannot carry (ojama).
constexpr char chainLinkDigit(CellCode cell) {
  for (const ChainLinkDigit& entry : ChainLinkDigits) {
    if (entry.cell == cell) return entry.digit;
  }
  return '0';
}

// The cell a digit stands for; Wall for a digit that is none.
constexpr CellCode chainLinkCell(char digit) {
  for (const ChainLinkDigit& entry : ChainLinkDigits) {
    if (entry.digit == digit) return entry.cell;
  }
  return Wall;
}
