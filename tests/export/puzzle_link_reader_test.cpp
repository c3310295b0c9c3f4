// Puzzle links read back: what the encoder writes comes back as the same field, pairs and goal,
// and text that is no puzzle link is refused with a reason.

#include "export/puzzle_link_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "export/links.h"
#include "field/field_text.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// One round trip holds a field drawn as rows, the pairs in the order the Puzzle stores them, and
// the goal the reader must report.
struct RoundTripCase {
  const char* name;
  std::vector<std::string_view> rows;
  PairSequence<PairColors> colors;  // lifting order: entry 0 is played last
  int goal;                         // (pieces on the field + 2 per pair) div 4
};

void PrintTo(const RoundTripCase& setting, std::ostream* out) {
  *out << setting.name;
}

class PuzzleLinkRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PuzzleLinkRoundTrip, GivesBackFieldPairsInPlayOrderAndGoal) {
  const RoundTripCase& setting = GetParam();
  const Puzzle puzzle{{}, picture(setting.rows), setting.colors};
  // The reader must accept both the bare body and the full link built from it, so each case is
  // read twice.
  for (const std::string& link : {puzzleLinkBody(puzzle), buildPuzzleLink(puzzle)}) {
    const PuzzleLinkContents read = readPuzzleLink(link);
    // A non-empty error ends the case here, before the field and pairs are compared.
    ASSERT_EQ(read.error, "") << link;
    EXPECT_TRUE(sameField(puzzle.field, read.field)) << link;
    ASSERT_EQ(read.pairs.size(), setting.colors.size()) << link;
    // Read pairs are compared with pairToPlay(i), not with colors[i], so the reader must give them
    // back in play order rather than the stored lifting order.
    for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
      EXPECT_EQ(read.pairs[static_cast<std::size_t>(i)], puzzle.pairToPlay(i)) << "pair " << i;
    }
    EXPECT_EQ(read.goal, setting.goal) << link;
  }
}

// Worked goals from the formula: TwoRedsAndAGreen has 3 pieces and 2 pairs, so (3 + 4) div 4 = 1.
// EveryColourInBothPlaces has 16 pieces and 4 pairs, so 24 div 4 = 6. EmptyField gives (0 + 4) div
// 4 = 1. PieceInRowThirteen has 13 pieces and one pair, so (13 + 2) div 4 = 3.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, PuzzleLinkRoundTrip,
    testing::Values(
        RoundTripCase{"TwoRedsAndAGreen", {"R.....", "RG...."}, {{Green, Red}, {Red, Red}}, 1},
        RoundTripCase{"EveryColourInBothPlaces",
                      {"RGBY..", "YBGRRG", "GRYBYB"},
                      {{Yellow, Blue}, {Blue, Green}, {Green, Red}, {Red, Yellow}},
                      6},
        RoundTripCase{"EmptyField", {"......"}, {{Blue, Blue}, {Yellow, Green}}, 1},
        RoundTripCase{"PieceInRowThirteen",
                      {"....G.", "....B.", "....G.", "....B.", "....G.", "....B.", "....G.",
                       "....B.", "....G.", "....B.", "....G.", "....B.", "....G."},
                      {{Red, Green}},
                      3},
        // 60 pieces: the closing character of goal 15 is '?', the mark before a link's body.
        RoundTripCase{"GoalFifteen",
                      {"RG....", "RGBYGB", "YBGRBY", "RGBYGB", "YBGRBY", "RGBYGB", "YBGRBY",
                       "RGBYGB", "YBGRBY", "RGBYGB"},
                      {{Red, Green}, {Blue, Yellow}},
                      15}),
    CaseName());

// Builds a text by concatenating copies, used for a link with far more pair text than the field
// has cells.
std::string repeated(std::string_view text, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += text;
  return whole;
}

// A text the reader must refuse. mentions stays empty unless the wording of the reason matters.
struct RefusedCase {
  const char* name;
  std::string link;
  const char* mentions = "";  // a part of the reason, when the case is about the words
};

void PrintTo(const RefusedCase& setting, std::ostream* out) {
  *out << setting.name;
}

class PuzzleLinkRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(PuzzleLinkRefused, SaysWhy) {
  const PuzzleLinkContents read = readPuzzleLink(GetParam().link);
  EXPECT_NE(read.error, "");
  // With the default empty mentions, find returns 0 and never npos, so those cases only require
  // that some error is given.
  EXPECT_NE(read.error.find(GetParam().mentions), std::string::npos) << read.error;
  // A refused read carries no partial result: the goal stays zero and no pairs are returned.
  EXPECT_EQ(read.goal, 0);
  EXPECT_TRUE(read.pairs.empty());
}

// The cases cover: an empty text; a missing or doubled closing part; characters that are no cell
// or lie outside the alphabet; pairs cut short or without colours; two links in one text; a space
// inside a body; goals of zero or beyond the pieces there are; too few pieces for a chain; and a
// full link whose body is broken.
INSTANTIATE_TEST_SUITE_P(
    Links, PuzzleLinkRefused,
    testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"NoPairsEnd", "800a00_0121"},
                    RefusedCase{"NoClosingDigit", "800a00_0121__u0"},
                    RefusedCase{"TwoClosingCharacters", "800a00_0121__u011"},
                    RefusedCase{"FieldCodeTooLong", std::string(40, '0') + "8_01__u01"},
                    RefusedCase{"CellThatIsNoColour", "500000_01__u01"},
                    RefusedCase{"CharacterOutsideTheAlphabet", "8-0000_01__u01"},
                    RefusedCase{"PairCutShort", "800800_012__u01"},
                    RefusedCase{"PairWithoutItsOne", "800800_02__u01"},
                    RefusedCase{"PairOfNoColours", "800800_11__u01"},
                    // 'O' is 50: a first piece red, a second past yellow.
                    RefusedCase{"PairWithASecondPiecePastYellow",
                                "o00g00g00g0080380A80_g1G1O1__u04", "no pair of colours"},
                    RefusedCase{"TwoLinksOnTwoLines",
                                "http://example.org/simu/pn.html?800800_01__u01\n"
                                "http://example.org/simu/pn.html?800a00_0121__u01",
                                "2 puzzle links"},
                    RefusedCase{"TwoBodiesSideBySide", "800800_01__u01 800a00_0121__u01",
                                "2 puzzle links"},
                    RefusedCase{"SpaceInside", "800800_01 __u01", "no spaces"},
                    RefusedCase{"GoalZero", "800800_01__u00"},
                    RefusedCase{"GoalPastEveryPiece", "800800_01__u0z"},
                    RefusedCase{"GoalPastThePiecesOfFieldAndPairs", "800800_01__u02"},
                    RefusedCase{"ChainFromTwoPieces", "_01__u01"},
                    RefusedCase{"NoPiecesAtAll", "___u02"},
                    RefusedCase{"SecondPieceOfNoColour", "800800_S1__u01"},
                    RefusedCase{"MorePairPiecesThanCells", "_" + repeated("01", 40) + "__u01"},
                    RefusedCase{"LinkWithBrokenBody", "http://example.org/simu/pn.html?8_01"}),
    CaseName());

}  // namespace
