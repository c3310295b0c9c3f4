#include "edit/pasted_text.h"

#include <algorithm>

#include "export/chain_link_reader.h"
#include "export/puzzle_link_reader.h"
#include "field/field_text.h"

namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view spaces = " \t\r\n";
  const std::size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot fail once a non-space was found, so the length is at least 1.
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

bool onlyDigits(std::string_view text) {
  // Empty text is not digits only, so a blank paste falls through to the general refusal.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

PastedText refused(std::string reason) {
  PastedText pasted;
  pasted.error = std::move(reason);
  return pasted;
}

PastedText pastedPuzzle(std::string_view text) {
  const PuzzleLinkContents link = readPuzzleLink(text);
  if (!link.error.empty()) return refused(link.error);
  const int pairs = static_cast<int>(link.pairs.size());
  // The link's own reading succeeded, but the editor still refuses a pair count outside 1 to 4,
  // for example 5 pairs.
  if (pairs < FewestEditedPairs || pairs > MostEditedPairs) {
    return refused("the puzzle link has " + std::to_string(pairs) +
                   " pairs; the editor takes 1 to 4");
  }
  // Edited start fields stay settled, so a floating piece is refused here rather than later.
  if (!isSettled(link.field))
    return refused("a piece of the puzzle link floats above an empty cell");
  PastedText pasted;
  pasted.kind = PastedKind::Puzzle;
  pasted.puzzle.start = link.field;
  pasted.puzzle.pairs = link.pairs;
  pasted.puzzle.goal = link.goal;
  return pasted;
}

PastedText pastedField(const Field& field, const std::string& error) {
  if (!error.empty()) return refused(error);
  PastedText pasted;
  pasted.kind = PastedKind::ChainField;
  pasted.field = field;
  return pasted;
}

}  // namespace

PastedText readPastedText(std::string_view text) {
  const std::string_view body = trimmed(text);
  if (body.find('_') != std::string_view::npos) return pastedPuzzle(body);
  // A field text made only of digits is caught here and read as a chain link; readChainLink then
  // checks the length.
  if (body.find("??") != std::string_view::npos || onlyDigits(body)) {
    const ChainLinkContents link = readChainLink(body);
    return pastedField(link.field, link.error);
  }
  // Any other text of exactly FieldCells characters goes to the field parser, which reports its
  // own errors.
  if (body.size() == static_cast<std::size_t>(FieldCells)) {
    const FieldTextResult parsed = parseFieldText(body);
    return pastedField(parsed.field, parsed.error);
  }
  return refused(PasteExpectation);
}
