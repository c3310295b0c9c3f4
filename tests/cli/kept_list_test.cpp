// The lists the commands print, read back and written again byte for byte, and texts that are
// no list refused in one line naming the line at fault.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "lists/list_lines.h"
#include "tests/support/case_names.h"

namespace {

struct PrintedList {
  const char* name;
  std::vector<std::string> args;
  ListKind kind;
  bool answers;
  bool designed = false;  // lines end with "extra N"
};

class PrintedListReadBack : public testing::TestWithParam<PrintedList> {};

TEST_P(PrintedListReadBack, WritesTheSameBytes) {
  const CliRun run = runCommandLine(GetParam().args);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  const KeptListResult read = readKeptList(run.out);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.list.kind, GetParam().kind);
  EXPECT_EQ(read.list.answers.empty(), !GetParam().answers);
  EXPECT_EQ(read.list.extraPieces.size(), GetParam().designed ? read.list.puzzles.size() : 0u);
  EXPECT_EQ(keptListText(read.list), run.out);
}

// A three-step chain field (red, green, blue) of a collect run.
const std::string ChainField =
    ".................................................G.....RB...RRB...RGG...BBG...";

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
        PrintedList{"CollectedDesigned",
                    {"collect", "--count", "3", "--colors", "RGB", "--turns", "2", "--seed", "1",
                     "--design", "--threads", "2"},
                    ListKind::CollectedPuzzles,
                    true,
                    true}),
    CaseName());

struct BadList {
  const char* name;
  std::string text;
  const char* mentions;
};

class BadListRefused : public testing::TestWithParam<BadList> {};

TEST_P(BadListRefused, InOneLineNamingTheFault) {
  const KeptListResult read = readKeptList(GetParam().text);
  EXPECT_NE(read.error.find(GetParam().mentions), std::string::npos) << read.error;
  EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  EXPECT_TRUE(read.list.chainFields.empty() && read.list.puzzles.empty());
}

// A puzzle line of a red pair lifted off four reds in column 1.
const std::string RedPuzzle = std::string(66, '.') + "R.....R....." + " RR 1:2 800800_01__u01";

INSTANTIATE_TEST_SUITE_P(
    Texts, BadListRefused,
    testing::Values(
        BadList{"Empty", "", "empty"}, BadList{"Prose", "hello world\n", "line 1"},
        BadList{"NoLastNewline", RedPuzzle, "newline"},
        BadList{"ShortField", "RRRR\n", "line 1: the chain field"},
        BadList{"KindsMixed", RedPuzzle + "\n" + std::string(78, '.') + "\n", "line 2"},
        BadList{"LinkBodyOfAnotherPuzzle",
                std::string(66, '.') + "R.....R..... RR 1:2 800800_01__u02\n", "link body"},
        BadList{"PlacementOutOfTheField",
                std::string(66, '.') + "R.....R..... RR 7:2 800800_01__u01\n", "placements"},
        BadList{"MorePairsThanPlacements",
                std::string(66, '.') + "R.....R..... RR,GG 1:2 800800_01__u01\n", "in number"},
        BadList{"CountNotANumber", RedPuzzle + " many\n", "answer count"},
        BadList{"BlankLine", RedPuzzle + "\n\n", "line 2"},
        BadList{"ExtraPiecesNotANumber", RedPuzzle + " extra x\n", "extra pieces"},
        BadList{"ExtraPiecesOnTheFirstLineOnly", RedPuzzle + " extra 0\n" + RedPuzzle + "\n",
                "line 2"},
        BadList{"ChainFieldWithExtraPieces", std::string(78, '.') + " extra 1\n", "line 1"}),
    CaseName());

TEST(KeptList, PuzzleLinesGiveThePairsInPlayOrder) {
  Puzzle puzzle;
  puzzle.field.at(1, 1) = Red;
  puzzle.field.at(1, 2) = Red;
  puzzle.colors = {PairColors{Red, Red}, PairColors{Green, Blue}};  // lifting order
  puzzle.placements = {PairPlacement{1, 2}, PairPlacement{2, 2}};
  const std::string written = keptListText({ListKind::Puzzles, {}, {puzzle}, {}, {}, {}});
  const std::string start = std::string(66, '.') + "R.....R..... GB,RR 2:2,1:2 ";
  EXPECT_EQ(written.substr(0, start.size()), start);
  const KeptListResult read = readKeptList(written);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.list.puzzles.at(0), puzzle);
}

}  // namespace
