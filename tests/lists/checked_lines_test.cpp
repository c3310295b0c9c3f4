// Lists are checked, not trusted: lines the commands print are taken, and the same lines with a
// column changed (placements that are no answer, counts that are not the answers', a chain
// field the puzzle was not lifted off, extra pieces it does not hold, chain fields that fire no
// chain of one group a step) are refused, naming the line and the reason.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lists/list_lines.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// A three-step chain field: red, then green, then blue.
const std::string ChainLine =
    ".................................................G.....RB...RRB...RGG...BBG...\n";

// A puzzle of three pairs lifted off the chain field below and its 162 answers.
const std::string PuzzleLine =
    "..............................................................B....GG...BBG... RR,BR,RG "
    "2:3,3:3,1:1 o02g0rg0_0141c1__u03 162\n";

// A one-answer puzzle of two pairs with the chain field it was lifted off.
const std::string CollectLine =
    ".................................................G.....RB...RRB...RGG...BBG... "
    ".......................................................RB....RB....GG....BG... GB,RR "
    "2:3,1:2 1o01o02g03g0_q101__u03 1\n";

// A puzzle of that kind with 19 answers.
const std::string NineteenAnswers =
    "..................................................B.....G.....RG...RRR..BBBGG. "
    "........................................................G.....RG....RR....BGG. BB,RB "
    "1:1,2:1 g00a00900qg_s1o1__u03 19\n";

// A designed one-answer puzzle given two extra pieces, with its chain field.
const std::string DesignedCollectLine =
    "..................................................B.....G.....RG...RRR..BBBGG. "
    "........................................................G....YR....RR.G.BBB.G. GB,GR "
    "4:3,4:0 g048018grog_q121__u03 1 extra 2\n";

// A designed puzzle given two extra pieces, without its chain field.
const std::string DesignedPuzzleLine =
    "................................................G.....R.B...R.B...Y.G...BBG... GR,GR "
    "2:2,2:0 g008o08o0wg0rg0_2121__u03 extra 2\n";

// The line with its `column`-th column (from 0) replaced.
std::string withColumn(const std::string& line, std::size_t column, const std::string& text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < column; ++i) start = line.find(' ', start) + 1;
  std::size_t end = line.find_first_of(" \n", start);
  return line.substr(0, start) + text + line.substr(end);
}

// The line with the cell at `index` (0 is column 1 of row 13) of its `column`-th column set.
std::string withCell(const std::string& line, std::size_t column, std::size_t index, char letter) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < column; ++i) start = line.find(' ', start) + 1;
  std::string changed = line;
  changed[start + index] = letter;
  return changed;
}

// The line of a puzzle on the field of the picture, with its pairs and placements in play order.
std::string handMadeLine(const std::vector<std::string_view>& rows,
                         const std::vector<PairColors>& pairs,
                         const std::vector<PairPlacement>& placements) {
  Puzzle puzzle;
  puzzle.field = picture(rows);
  puzzle.colors.assign(pairs.rbegin(), pairs.rend());
  puzzle.placements.assign(placements.rbegin(), placements.rend());
  return puzzleLine(puzzle) + "\n";
}

std::string repeated(const std::string& row, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += row;
  return text;
}

struct CheckedList {
  const char* name;
  std::string text;
  const char* refusal;  // a part of the reason, after "line N: "; nullptr when the list is taken
  int line = 2;         // the line named
};

class CheckedListRead : public testing::TestWithParam<CheckedList> {};

TEST_P(CheckedListRead, RefusesTheFirstLineAtFaultOrTakesTheList) {
  const KeptListResult read = readKeptList(GetParam().text);
  if (GetParam().refusal == nullptr) {
    ASSERT_EQ(read.error, "");
    EXPECT_FALSE(read.list.chainFields.empty() && read.list.puzzles.empty());
    return;
  }
  const std::string at = "line " + std::to_string(GetParam().line) + ": ";
  EXPECT_TRUE(read.error.starts_with(at)) << read.error;
  EXPECT_NE(read.error.find(GetParam().refusal), std::string::npos) << read.error;
  EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  EXPECT_TRUE(read.list.chainFields.empty() && read.list.puzzles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CheckedListRead,
    testing::Values(
        CheckedList{"ChainFields", ChainLine + ChainLine, nullptr},
        CheckedList{"PuzzlesWithCounts", PuzzleLine + PuzzleLine, nullptr},
        CheckedList{"CollectedPuzzles", CollectLine + NineteenAnswers, nullptr},
        CheckedList{"DesignedCollected", DesignedCollectLine + DesignedCollectLine, nullptr},
        CheckedList{"DesignedPuzzles", DesignedPuzzleLine + DesignedPuzzleLine, nullptr},
        CheckedList{"ChainFieldAllEmpty", ChainLine + std::string(78, '.') + "\n",
                    "fires no chain"},
        CheckedList{"ChainFieldOfOjama", ChainLine + std::string(78, 'O') + "\n", "fires no chain"},
        CheckedList{"ChainFieldOfSixGroupsAtOnce", ChainLine + repeated("RGBYRG", 13) + "\n",
                    "6 groups at once"},
        CheckedList{"ChainFieldWithItsFirstGroupBroken",
                    ChainLine + withCell(ChainLine, 0, 66, 'Y'), "fires no chain"},
        CheckedList{"PlacementsOffTheField", PuzzleLine + withColumn(PuzzleLine, 2, "6:1,6:1,6:1"),
                    "placement 1 (6:1) puts a piece outside the field"},
        CheckedList{"LastPlacementFiringNothing",
                    PuzzleLine + withColumn(PuzzleLine, 2, "2:3,3:3,6:0"),
                    "the last placement (6:0) fires no chain"},
        CheckedList{"PlacementVanishingBeforeTheLastPair",
                    handMadeLine({"R.....", "R.....", "R....."}, {{Red, Red}, {Green, Green}},
                                 {{1, 2}, {3, 0}}),
                    "placement 1 (1:2) vanishes pieces before the last pair", 1},
        CheckedList{
            "StartFieldHoldingAGroup",
            handMadeLine({"R.....", "R.....", "R.....", "RG...."}, {{Green, Green}}, {{2, 2}}),
            "already holds a group of four", 1},
        CheckedList{"PuzzleCountRewritten", PuzzleLine + withColumn(PuzzleLine, 4, "1"),
                    "162 answers"},
        CheckedList{"CollectCountRewritten", CollectLine + withColumn(NineteenAnswers, 5, "1"),
                    "19 answers"},
        CheckedList{"CollectCountOfAnotherPuzzle", CollectLine + withColumn(CollectLine, 5, "2"),
                    "the puzzle has 1 answer (1 under the real rules), not 2"},
        CheckedList{"CollectChainFieldWithAnOjama", CollectLine + withCell(CollectLine, 0, 49, 'O'),
                    "not the field the puzzle's placements build"},
        CheckedList{"CollectChainFieldOfOtherColours",
                    CollectLine + withCell(withCell(CollectLine, 0, 72, 'Y'), 0, 73, 'Y'),
                    "not the field the puzzle's placements build"},
        CheckedList{"CollectChainFieldOfAnotherPuzzle",
                    CollectLine + withColumn(CollectLine, 0, NineteenAnswers.substr(0, 78)),
                    "not the field the puzzle's placements build"},
        CheckedList{"CollectedExtraPiecesRewritten",
                    DesignedCollectLine + withColumn(DesignedCollectLine, 7, "7"),
                    "holds 2 pieces beyond its chain field, not 7"},
        CheckedList{"CollectedExtraPiecesTooFew",
                    DesignedCollectLine + withColumn(DesignedCollectLine, 7, "1"),
                    "holds 2 pieces beyond its chain field, not 1"},
        CheckedList{"DesignedExtraPiecesPastTheDesigners",
                    DesignedPuzzleLine + withColumn(DesignedPuzzleLine, 5, "7"), "at most 3"},
        // Five pairs: more than the commands make, and a count that could take long to check.
        CheckedList{
            "PuzzleOfFivePairs",
            handMadeLine(
                {"R.....", "R.....", "R....."},
                {{Green, Blue}, {Green, Blue}, {Yellow, Blue}, {Yellow, Yellow}, {Red, Green}},
                {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {1, 2}}),
            "the puzzle has 5 pairs; a list's have 1 to 4", 1},
        CheckedList{"LineAtFaultAfterGoodOnes",
                    ChainLine + ChainLine + std::string(78, '.') + "\n" + ChainLine,
                    "fires no chain", 3}),
    CaseName());

// How other editors save a list: lines ended by CR LF, a byte order mark before the first.
struct SavedElsewhere {
  const char* name;
  std::string text;
};

class ListSavedElsewhere : public testing::TestWithParam<SavedElsewhere> {};

TEST_P(ListSavedElsewhere, ReadsAsTheListItHolds) {
  const std::string lines = CollectLine + NineteenAnswers;
  const KeptListResult plain = readKeptList(lines);
  ASSERT_EQ(plain.error, "");
  const KeptListResult read = readKeptList(GetParam().text);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(keptListText(read.list), lines);
}

std::string withCrLf(const std::string& text) {
  std::string changed;
  for (const char c : text) changed += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return changed;
}

const std::string ByteOrderMark = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Savings, ListSavedElsewhere,
    testing::Values(SavedElsewhere{"CrLf", withCrLf(CollectLine + NineteenAnswers)},
                    SavedElsewhere{"ByteOrderMark", ByteOrderMark + CollectLine + NineteenAnswers},
                    SavedElsewhere{"Both", ByteOrderMark + withCrLf(CollectLine + NineteenAnswers)},
                    SavedElsewhere{"CrLfOnTheLastLineOnly",
                                   CollectLine + withCrLf(NineteenAnswers)}),
    CaseName());

// Texts too long for a list, made when their test runs (they are megabytes long).
struct LongList {
  const char* name;
  std::string (*text)();
  const char* refusal;
};

std::string oneLineTooMany() {
  return repeated(ChainLine, MostListLines + 1);
}

// One line of dots, never ended: refused for its size, not for its line.
std::string oneByteTooMany() {
  return std::string(MostListBytes + 1, '.');
}

class LongListRead : public testing::TestWithParam<LongList> {};

TEST_P(LongListRead, IsRefusedInOneLineBeforeAnyLineIsRead) {
  const KeptListResult read = readKeptList(GetParam().text());
  EXPECT_NE(read.error.find(GetParam().refusal), std::string::npos) << read.error;
  EXPECT_EQ(read.error.find("line 1"), std::string::npos) << read.error;
  EXPECT_TRUE(read.list.chainFields.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongListRead,
    testing::Values(LongList{"OneLineTooMany", oneLineTooMany, "more than 100000 lines"},
                    LongList{"OneByteTooMany", oneByteTooMany, "larger than 16 MB"}),
    CaseName());

TEST(LongestList, IsTaken) {
  const KeptListResult read = readKeptList(repeated(ChainLine, MostListLines));
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.list.chainFields.size(), MostListLines);
}

}  // namespace
