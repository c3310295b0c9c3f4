/*
 * Maps typed letters to cell codes; cellOfLetter handles '.' and 'O' and passes the rest to
 * colorOfLetter, so lowercase letters are refused.
 */
#include "field/cell_letters.h"

std::optional<CellCode> colorOfLetter(char letter) {
  switch (letter) {
    case 'R':
      return Red;
    case 'G':
      return Green;
    case 'B':
      return Blue;
    case 'Y':
      return Yellow;
    default:
      return std::nullopt;
  }
}

std::optional<CellCode> cellOfLetter(char letter) {
  if (letter == '.') return Empty;
  if (letter == 'O') return Ojama;
  return colorOfLetter(letter);
}
