// The lists the commands print, read back and written again byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "lists/list_lines.h"
#include "tests/support/case_names.h"

namespace {

// Each case runs one command line, reads its printed list back with readKeptList and checks that
// keptListText turns the read list back into exactly the bytes the command printed. A PrintedList
// gives the case's name, the command's arguments, and what the read list must show: its ListKind,
// whether it has answers, and whether it has extra pieces. The round trip catches any part of a
// line that the reader drops or the writer spells differently.
struct PrintedList {
  const char* name;
  std::vector<std::string> args;
  ListKind kind;
  // When false, the read list's answers must be empty. When true, they must not be empty.
  bool answers;
  // Cases that give only four values leave this false, so their lists must have no extra pieces at
  // all.
  bool designed = false;  // lines end with "extra N"
};

class PrintedListReadBack : public testing::TestWithParam<PrintedList> {};

TEST_P(PrintedListReadBack, WritesTheSameBytes) {
  const CliRun run = runCommandLine(GetParam().args);
  // A failed command would print nothing useful, and an empty output would pass the round trip
  // trivially, which is why both are checked first.
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  const KeptListResult read = readKeptList(run.out);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.list.kind, GetParam().kind);
  EXPECT_EQ(read.list.answers.empty(), !GetParam().answers);
  // A designed list needs one extraPieces entry per puzzle; for example, 5 puzzles need 5 entries.
  // Any other list needs none.
  EXPECT_EQ(read.list.extraPieces.size(), GetParam().designed ? read.list.puzzles.size() : 0u);
  // This is the round trip itself: if the read list is written back any differently from what the
  // command printed, even by one byte, the test fails.
  EXPECT_EQ(keptListText(read.list), run.out);
}

// A three-step chain field (red, green, blue) of a collect run.
const std::string ChainField =
    ".................................................G.....RB...RRB...RGG...BBG...";

// The cases cover all three list kinds. Only the two --design cases pass the fifth value; the
// collect cases also fix --threads.
INSTANTIATE_TEST_SUITE_P(
    Commands, PrintedListReadBack,
    testing::Values(
        PrintedList{"Chains",
                    {"chains", "--count", "4", "--colors", "RGBY", "--seed", "1"},
                    ListKind::ChainFields,
                    false},
        PrintedList{"Puzzles",
                    {"puzzles", "--field", ChainField, "--turns", "2", "--seed", "3"},
                    ListKind::Puzzles,
                    false},
        PrintedList{"PuzzlesWithAnswers",
                    {"puzzles", "--field", ChainField, "--turns", "2", "--seed", "3", "--answers"},
                    ListKind::Puzzles,
                    true},
        PrintedList{"CollectedOneAnswer",
                    {"collect", "--count", "3", "--colors", "RGB", "--turns", "2", "--seed", "1",
                     "--unique", "--threads", "1"},
                    ListKind::CollectedPuzzles,
                    true},
        PrintedList{"DesignedPuzzles",
                    {"puzzles", "--field", ChainField, "--turns", "2", "--seed", "3", "--design"},
                    ListKind::Puzzles,
                    false,
                    true},
        // Counted under the real rules: the counts are checked under either rules.
        PrintedList{"CollectedUnderTheRealRules",
                    {"collect", "--count", "4", "--colors", "RGBY", "--turns", "2", "--seed", "2",
                     "--real-rules", "--threads", "2"},
                    ListKind::CollectedPuzzles,
                    true},
        PrintedList{"CollectedDesigned",
                    {"collect", "--count", "3", "--colors", "RGB", "--turns", "2", "--seed", "1",
                     "--design", "--threads", "2"},
                    ListKind::CollectedPuzzles,
                    true,
                    true}),
    CaseName());

}  // namespace
