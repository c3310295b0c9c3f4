/*
 * Converts pairs to and from their two-letter form, splitting the text at commas and reading each
 * piece on its own.
 */
#include "field/pair_text.h"

#include <algorithm>
#include <optional>

#include "field/cell_letters.h"
#include "field/field_text.h"

namespace {

// The refusal naming the piece between commas that is no pair.
PairsTextResult notAPair(std::string_view piece) {
  PairsTextResult refused;
  refused.error.append(1, '\'').append(piece).append(
      "' is not a pair (two of R G B Y, pairs separated by commas, as RG,BY)");
  return refused;
}

}  // namespace

std::string pairText(PairColors pair) {
  return {cellLetter(pair.color1), cellLetter(pair.color2)};
}

PairsTextResult parsePairsText(std::string_view text) {
  PairsTextResult result;
  std::size_t start = 0;
  for (;;) {
    // With no comma left, find gives npos, so the last piece runs to the end of the text.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    const std::optional<CellCode> first =
        piece.size() == 2 ? colorOfLetter(piece[0]) : std::nullopt;
    const std::optional<CellCode> second =
        piece.size() == 2 ? colorOfLetter(piece[1]) : std::nullopt;
    // Anything but two colour letters is refused, including the empty piece that an empty text or
    // a trailing comma yields.
    if (!first || !second) return notAPair(piece);
    result.pairs.push_back({*first, *second});
    if (end == text.size()) return result;
    start = end + 1;
  }
}
