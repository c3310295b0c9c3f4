#include "export/links.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// The start of the body for an empty field, as the EmptyFieldKeepsAllZeros and NothingGeneratedYet
// cases show.
const std::string zeros39(39, '0');

struct BodyCase {
  const char* name;
  std::vector<std::string_view> rows;
  PairSequence<PairColors> colors;  // lifting order: entry 0 is played last
  std::string body;
};

class PuzzleLinkBody : public testing::TestWithParam<BodyCase> {};

TEST_P(PuzzleLinkBody, EncodesFieldPairsInPlayOrderAndTheClosingDigit) {
  // No placements are given, so the body comes from the field and colours alone. With no pairs at
  // all, the closing part is "u00".
  const Puzzle puzzle{{}, picture(GetParam().rows), GetParam().colors};
  EXPECT_EQ(puzzleLinkBody(puzzle), GetParam().body);
  EXPECT_EQ(buildPuzzleLink(puzzle),
            "http://" + puzzleLinkHost() + "/simu/pn.html?" + GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, PuzzleLinkBody,
    testing::Values(
        BodyCase{"TwoRedsAndAGreen", {"R.....", "RG...."}, {{2, 1}, {1, 1}}, "800a00_0121__u01"},
        BodyCase{
            "FourRedsLiftedByOneVerticalPair", {"R.....", "R....."}, {{1, 1}}, "800800_01__u01"},
        BodyCase{"EmptyFieldKeepsAllZeros", {"......"}, {{1, 1}, {1, 1}}, zeros39 + "_0101__u01"},
        BodyCase{"NothingGeneratedYet", {"......"}, {}, zeros39 + "___u00"},
        // The ojama beside a red writes "0" but counts towards its column's height:
        // H = 2 + 2, n = 1, (4 + 2) div 4 = 1.
        BodyCase{"OjamaBesideRed", {"GB....", "OR...."}, {{2, 2}}, "j00000_e1__u01"}),
    CaseName());

TEST(FieldPairChar, FollowsTheTableAndWritesOtherCodesAsZero) {
  const char* rows[] = {"01234", "89abc", "ghijk", "opqrs", "wxyzA"};
  // All 25 pairs of codes 0 to 4 are tried. The left code picks the row string and the right code
  // picks the character in it.
  for (CellCode left = 0; left <= 4; ++left) {
    for (CellCode right = 0; right <= 4; ++right) {
      EXPECT_EQ(fieldPairChar(left, right), rows[left][right]) << left << "," << right;
    }
  }
  // Ojama, Wall, 5, 8 and -1 on either side each give '0'.
  for (const CellCode other : {Ojama, Wall, 5, 8, -1}) {
    EXPECT_EQ(fieldPairChar(other, Red), '0');
    EXPECT_EQ(fieldPairChar(Red, other), '0');
  }
}

TEST(PairCode, FollowsTheTableSoOrientationShowsAndOtherColoursAreZero) {
  const char* table[4][4] = {{"01", "c1", "o1", "A1"},
                             {"21", "e1", "q1", "C1"},
                             {"41", "g1", "s1", "E1"},
                             {"61", "i1", "u1", "G1"}};
  // Only the colours 1 to 4 are looked up. The first colour picks the row and the second the
  // column, so a pair and its swap give different codes.
  for (CellCode first = 1; first <= 4; ++first) {
    for (CellCode second = 1; second <= 4; ++second) {
      EXPECT_EQ(pairCode(first, second), table[first - 1][second - 1]);
    }
  }
  // Empty, ojama or wall on either side writes "00".
  for (const CellCode other : {Empty, Ojama, Wall}) {
    EXPECT_EQ(pairCode(other, Red), "00");
    EXPECT_EQ(pairCode(Red, other), "00");
  }
}

struct ChainLinkCase {
  const char* name;
  std::vector<std::string_view> rows;
  std::string digits;
};

class ChainLink : public testing::TestWithParam<ChainLinkCase> {};

TEST_P(ChainLink, WritesEveryCellTopRowFirst) {
  const std::string link = buildChainLink(picture(GetParam().rows));
  EXPECT_EQ(link, "http://" + chainLinkHost() + "/blib/rensim/??" + GetParam().digits);
}

// FourRedsInColumnOne has nine empty rows, giving 54 zeros, then four rows of "400000". In
// BlueInTheTopCorner the top row's column 6 is the sixth digit. EveryColourAndOjama writes R, G,
// B, Y, O and empty as 4, 7, 5, 6, 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChainLink,
    testing::Values(
        ChainLinkCase{"Empty", {"......"}, std::string(78, '0')},
        ChainLinkCase{"FourRedsInColumnOne",
                      {"R.....", "R.....", "R.....", "R....."},
                      std::string(54, '0') + "400000400000400000400000"},
        ChainLinkCase{"BlueInTheTopCorner",
                      {".....B", ".....R", ".....R", ".....R", ".....R", ".....R", ".....R",
                       ".....R", ".....R", ".....R", ".....R", ".....R", ".....R"},
                      "000005" +
                          [] {
                            // The twelve rows below the top one, each a red in column 6.
                            std::string rest;
                            for (int row = 0; row < 12; ++row) rest += "000004";
                            return rest;
                          }()},
        ChainLinkCase{"EveryColourAndOjama", {"RGBYO."}, std::string(72, '0') + "475600"}),
    CaseName());

}  // namespace
