// Pairs as typed: two colour letters each, separated by commas; anything else is refused,
// naming the piece between commas that is no pair.

#include "field/pair_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace {

// The parse result is compared whole, so a refused text must give no pairs at all, even when
// pieces before the bad one were pairs (as "RG,B" shows).
struct PairsCase {
  const char* name;
  std::string typed;
  std::vector<PairColors> pairs;
  std::string error;
};

void PrintTo(const PairsCase& c, std::ostream* out) {
  *out << c.name;
}

class ParsePairsText : public testing::TestWithParam<PairsCase> {};

TEST_P(ParsePairsText, GivesThePairsOrNamesTheFirstPieceThatIsNone) {
  const PairsTextResult read = parsePairsText(GetParam().typed);
  EXPECT_EQ(read.pairs, GetParam().pairs);
  EXPECT_EQ(read.error, GetParam().error);
}

// The end of every expected error; each error is a quote, then the offending piece exactly as
// typed (empty for an empty text, a trailing comma or a double comma), then this text.
const std::string NotAPair =
    "' is not a pair (two of R G B Y, pairs separated by commas, as RG,BY)";

// "Space" keeps its leading space in the named piece, so pieces are not trimmed, and "LowerCase"
// shows that only capital letters are read.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePairsText,
    testing::Values(PairsCase{"One", "RG", {{Red, Green}}, ""},
                    PairsCase{
                        "Three", "BY,YY,GR", {{Blue, Yellow}, {Yellow, Yellow}, {Green, Red}}, ""},
                    PairsCase{"Empty", "", {}, "'" + NotAPair},
                    PairsCase{"OneLetter", "RG,B", {}, "'B" + NotAPair},
                    PairsCase{"ThreeLetters", "RGB", {}, "'RGB" + NotAPair},
                    PairsCase{"TrailingComma", "RG,", {}, "'" + NotAPair},
                    PairsCase{"DoubleComma", "RG,,BY", {}, "'" + NotAPair},
                    PairsCase{"Ojama", "RO", {}, "'RO" + NotAPair},
                    PairsCase{"LowerCase", "RG,by", {}, "'by" + NotAPair},
                    PairsCase{"Space", "RG, BY", {}, "' BY" + NotAPair}),
    CaseName());

// Writing a pair and reading the text back gives that one pair again.
TEST(PairText, WritesTheLettersThatAreRead) {
  for (const PairColors pair : {PairColors{Red, Yellow}, PairColors{Blue, Green}}) {
    EXPECT_EQ(parsePairsText(pairText(pair)).pairs, std::vector<PairColors>{pair});
  }
  EXPECT_EQ(pairText({Green, Green}), "GG");
}

}  // namespace
