/*
 * Checks a solver's input in order and returns the first problem as a message, or an empty string
 * when the pairs, field and goal are all usable.
 */
#include <algorithm>

#include "solver/answers.h"

namespace {

bool isColor(CellCode code) {
  return code >= Red && code <= Yellow;
}

}  // namespace

std::string answerInputError(const Field& start, std::span<const PairColors> pairs, int goal) {
  if (pairs.empty()) return "a puzzle needs at least one pair";
  if (pairs.size() > static_cast<std::size_t>(MaxAnswerPairs)) {
    return "at most " + std::to_string(MaxAnswerPairs) + " pairs can be solved";
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (!isColor(pairs[i].color1) || !isColor(pairs[i].color2)) {
      return "pair " + std::to_string(i + 1) +
             " holds a piece that is not red, green, blue or yellow";
    }
  }
  // The field accepts Empty, Ojama and the four colours. Pairs take only the colours.
  const bool piecesKnown = std::all_of(start.cells.begin(), start.cells.end(), [](CellCode code) {
    return code == Empty || code == Ojama || isColor(code);
  });
  if (!piecesKnown) return "the field holds a code that is no piece";
  // A goal of 0 or less is refused only after the pairs and the field have passed.
  if (goal < 1) return "the goal chain must be 1 or more";
  return "";
}
