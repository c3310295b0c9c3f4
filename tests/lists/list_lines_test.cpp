// Lists read from text and written again: texts that are no list are refused in one line naming
// the line at fault, and puzzle lines keep the pairs in play order.

#include "lists/list_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace {

// mentions is a part that the refusal must contain, not the whole message.
struct BadList {
  const char* name;
  std::string text;
  const char* mentions;
};

class BadListRefused : public testing::TestWithParam<BadList> {};

// Each refusal is a single line, and the list comes back empty even when earlier lines were good.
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

// colors and placements are held in lifting order. The written line gives them reversed, GB,RR and
// 2:2,1:2, which is play order, and reading that line back gives an equal puzzle.
TEST(KeptList, PuzzleLinesGiveThePairsInPlayOrder) {
  Puzzle puzzle;
  puzzle.field.at(1, 1) = Red;
  puzzle.field.at(1, 2) = Red;
  puzzle.colors = {PairColors{Red, Red}, PairColors{Green, Blue}};  // lifting order
  puzzle.placements = {PairPlacement{1, 2}, PairPlacement{2, 2}};
  const std::string written = keptListText({ListKind::Puzzles, {}, {puzzle}, {}, {}, {}});
  // The field is 78 cells, 13 rows of 6 from the top: 66 dots fill rows 13 to 3, and the last 12
  // cells are rows 2 and 1, with red in column 1 of each.
  const std::string start = std::string(66, '.') + "R.....R..... GB,RR 2:2,1:2 ";
  EXPECT_EQ(written.substr(0, start.size()), start);
  const KeptListResult read = readKeptList(written);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.list.puzzles.at(0), puzzle);
}

}  // namespace
