// Pasted text. A pasted puzzle is one the editor can hold, and its link, whole or its body, pastes
// back as the same start field and pairs (the closing digit as the writer derives it). A pasted
// chain field pastes back the same from its 78 letters, and when it holds no ojama from its chain
// link and the link's digits alone.

#include <algorithm>
#include <string>

#include "edit/pasted_text.h"
#include "export/links.h"
#include "field/field_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void checkPuzzleReadBack(const std::string& written, const EditedPuzzle& read,
                         std::string_view input) {
  const PastedText again = readPastedText(written);
  fuzzCheck(again.kind == PastedKind::Puzzle, "the written puzzle link does not paste", input,
            written);
  fuzzCheck(again.puzzle.start == read.start && again.puzzle.pairs == read.pairs,
            "the written puzzle link pastes as another puzzle", input, written);
  const int writtenGoal = closingDigitGoal(read.start, static_cast<int>(read.pairs.size()));
  fuzzCheck(again.puzzle.goal == writtenGoal, "the written closing digit pastes as another goal",
            input, written);
}

void checkPuzzle(const EditedPuzzle& read, std::string_view input) {
  const auto pairs = static_cast<int>(read.pairs.size());
  fuzzCheck(pairs >= FewestEditedPairs && pairs <= MostEditedPairs,
            "a pasted puzzle has a number of pairs the editor cannot hold", input);
  fuzzCheck(read.goal >= 1 && read.goal <= highestEditedGoal(read),
            "a pasted puzzle has a goal the editor cannot hold", input);
  fuzzCheck(isSettled(read.start), "a pasted puzzle's field holds a floating piece", input);
  const Puzzle puzzle = puzzleOfEdited(read, {});
  checkPuzzleReadBack(buildPuzzleLink(puzzle), read, input);
  checkPuzzleReadBack(puzzleLinkBody(puzzle), read, input);
}

void checkFieldReadBack(const std::string& written, const Field& read, std::string_view input) {
  const PastedText again = readPastedText(written);
  fuzzCheck(again.kind == PastedKind::ChainField, "the written chain field does not paste", input,
            written);
  fuzzCheck(again.field == read, "the written chain field pastes as another field", input, written);
}

void checkChainField(const Field& read, std::string_view input) {
  fuzzCheck(isSettled(read), "a pasted chain field holds a floating piece", input);
  checkFieldReadBack(fieldText(read), read, input);
  if (std::find(read.cells.begin(), read.cells.end(), Ojama) != read.cells.end()) return;
  const std::string link = buildChainLink(read);
  checkFieldReadBack(link, read, input);
  checkFieldReadBack(link.substr(link.size() - FieldCells), read, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const PastedText read = readPastedText(input);
  switch (read.kind) {
    case PastedKind::Puzzle:
      checkPuzzle(read.puzzle, input);
      break;
    case PastedKind::ChainField:
      checkChainField(read.field, input);
      break;
    case PastedKind::Nothing:
      fuzzCheck(!read.error.empty(), "pasted text is refused without a reason", input);
      break;
  }
  return 0;
}
