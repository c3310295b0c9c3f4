// Puzzle links: the field and pairs read from a puzzle link are written as a whole link and as
// its body; both read back to the same field and pairs and write the same link again. The writer
// derives the closing digit from the pieces, so the goal read back is the one it wrote.

#include <string>

#include "export/links.h"
#include "export/puzzle_link_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The puzzle a link describes: its field and its pairs (kept in lifting order).
Puzzle puzzleOf(const PuzzleLinkContents& link) {
  Puzzle puzzle;
  puzzle.field = link.field;
  puzzle.colors.assign(link.pairs.rbegin(), link.pairs.rend());
  return puzzle;
}

// Checks that `written` reads back as the puzzle of `read`, the goal as the writer wrote it.
PuzzleLinkContents checkReadBack(const std::string& written, const PuzzleLinkContents& read,
                                 std::string_view input) {
  const PuzzleLinkContents again = readPuzzleLink(written);
  fuzzCheck(again.error.empty(), "the written puzzle link is refused", input, written);
  fuzzCheck(again.field == read.field, "the written puzzle link reads as another field", input,
            written);
  fuzzCheck(again.pairs == read.pairs, "the written puzzle link reads as other pairs", input,
            written);
  const int writtenGoal = closingDigitGoal(read.field, static_cast<int>(read.pairs.size()));
  fuzzCheck(again.goal == writtenGoal, "the written closing digit reads as another goal", input,
            written);
  return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const PuzzleLinkContents read = readPuzzleLink(input);
  if (!read.error.empty()) return 0;
  const Puzzle puzzle = puzzleOf(read);
  const std::string link = buildPuzzleLink(puzzle);
  const PuzzleLinkContents again = checkReadBack(link, read, input);
  checkReadBack(puzzleLinkBody(puzzle), read, input);
  fuzzCheck(buildPuzzleLink(puzzleOf(again)) == link, "the puzzle link is written differently",
            input, link);
  return 0;
}
