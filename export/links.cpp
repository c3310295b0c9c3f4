/*
 * Writes the two simulator links: a puzzle link from a field and its pairs, and a chain link from
 * a field alone. The puzzle body packs each row, top row first, into one alphabet character per
 * two cells. It drops the leading '0's, then adds two characters per pair, the fixed "__u0" and a
 * digit from closingDigitGoal. The chain link gives every cell one chainLinkDigit.
 */
#include "export/links.h"

#include <string_view>

#include "export/chain_link_digits.h"
#include "export/link_alphabet.h"

namespace {

bool isEmptyOrColor(CellCode code) {
  return code >= Empty && code <= Yellow;
}
bool isColor(CellCode code) {
  return code >= Red && code <= Yellow;
}

}  // namespace

char fieldPairChar(CellCode left, CellCode right) {
  if (!isEmptyOrColor(left) || !isEmptyOrColor(right)) return '0';
  // Each code 0-4 fits in three bits, so the index is 8 * left + right; for example, Red left and
  // Blue right gives 8 * 1 + 3 = 11.
  return LinkAlphabet[8 * left + right];
}

std::string pairCode(CellCode color1, CellCode color2) {
  if (!isColor(color1) || !isColor(color2)) return "00";
  // For example, Green then Yellow gives 2 * 1 + 12 * 3 = 38; the second character is always '1'.
  return {LinkAlphabet[2 * (color1 - 1) + 12 * (color2 - 1)], '1'};
}

std::string prefixPuzzleLink(const std::string& body) {
  return puzzlePageAddress() + body;
}

int closingDigitGoal(const Field& field, int pairCount) {
  // Example: 20 field pieces and 5 pairs give (20 + 10) / 4 = 7.
  return (pieceCount(field) + 2 * pairCount) / 4;
}

std::string puzzleLinkBody(const Puzzle& puzzle) {
  std::string fieldCode;
  for (int row = FieldRows; row >= 1; --row) {
    for (int column = 1; column <= FieldColumns; column += 2) {
      fieldCode +=
          fieldPairChar(puzzle.field.cellAt(column, row), puzzle.field.cellAt(column + 1, row));
    }
  }
  // Leading '0's are empty cell pairs in the top rows; readField pads them back to full length.
  const size_t firstPiece = fieldCode.find_first_not_of('0');
  std::string body = firstPiece == std::string::npos ? fieldCode : fieldCode.substr(firstPiece);
  body += '_';
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const PairColors pair = puzzle.pairToPlay(i);
    body += pairCode(pair.color1, pair.color2);
  }
  body += "__u0";
  // The goal is written as '0' plus the goal, so goals above 9 give characters past '9'.
  body += static_cast<char>('0' + closingDigitGoal(puzzle.field, puzzle.pairCount()));
  return body;
}

std::string buildPuzzleLink(const Puzzle& puzzle) {
  return prefixPuzzleLink(puzzleLinkBody(puzzle));
}

std::string buildChainLink(const Field& field) {
  std::string link = chainPageAddress();
  for (int row = FieldRows; row >= 1; --row) {
    for (int column = 1; column <= FieldColumns; ++column)
      link += chainLinkDigit(field.cellAt(column, row));
  }
  return link;
}
