// What the maker pastes: each form of puzzle link, chain link and field text is read; anything
// else is refused with one message, and nothing half-read comes back.

#include "edit/pasted_text.h"

#include <gtest/gtest.h>

#include <string>

#include "export/links.h"
#include "field/field_text.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Two reds and a green below, a red-red pair then a blue-yellow pair; its pieces make one chain.
Puzzle samplePuzzle() {
  Puzzle puzzle;
  // Column 1 holds two reds and column 2 a green.
  puzzle.field = picture({"R.....", "RG...."});
  // The colours are in lifting order, so Blue-Yellow, entry 0, is played last. The pasted puzzle
  // must therefore list Red-Red first.
  puzzle.colors = {{Blue, Yellow}, {Red, Red}};
  puzzle.placements = {{1, 2}, {1, 2}};
  return puzzle;
}

// A five-row chain field, top row first. It is written out in each pasted form below and compared
// back cell by cell.
Field sampleField() {
  return picture({"G.....", "R.....", "R.....", "RGG...", "RRG..."});
}

// One way of writing what is pasted.
struct FormCase {
  const char* name;
  std::string text;
};

void PrintTo(const FormCase& setting, std::ostream* out) {
  *out << setting.name;
}

class PastedPuzzle : public testing::TestWithParam<FormCase> {};

// A pasted puzzle comes back as an edited puzzle. Its pairs are in play order, the reverse of the
// stored colours, and its goal is the one chain the sample's pieces make.
TEST_P(PastedPuzzle, GivesFieldPairsInPlayOrderAndTheLinksGoal) {
  const PastedText pasted = readPastedText(GetParam().text);
  ASSERT_EQ(pasted.error, "");
  ASSERT_EQ(pasted.kind, PastedKind::Puzzle);
  EXPECT_TRUE(sameField(samplePuzzle().field, pasted.puzzle.start));
  EXPECT_EQ(pasted.puzzle.pairs, (std::vector<PairColors>{{Red, Red}, {Blue, Yellow}}));
  EXPECT_EQ(pasted.puzzle.goal, 1);
}

// Three ways of pasting the same puzzle: the whole link, the body alone, and the link with two
// spaces before it and CR LF after. The last shows that whitespace around the text is ignored.
INSTANTIATE_TEST_SUITE_P(Forms, PastedPuzzle,
                         testing::Values(FormCase{"WholeLink", buildPuzzleLink(samplePuzzle())},
                                         FormCase{"Body", puzzleLinkBody(samplePuzzle())},
                                         FormCase{"LinkWithALineBreakAfterIt",
                                                  "  " + buildPuzzleLink(samplePuzzle()) + "\r\n"}),
                         CaseName{});

class PastedField : public testing::TestWithParam<FormCase> {};

TEST_P(PastedField, GivesTheField) {
  const PastedText pasted = readPastedText(GetParam().text);
  ASSERT_EQ(pasted.error, "");
  ASSERT_EQ(pasted.kind, PastedKind::ChainField);
  EXPECT_TRUE(sameField(sampleField(), pasted.field));
}

// A chain link ends in its cell digits, one per cell. Keeping the last FieldCells characters cuts
// away the host, the path and the marks.
std::string chainDigits() {
  const std::string link = buildChainLink(sampleField());
  return link.substr(link.size() - FieldCells);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PastedField,
    testing::Values(FormCase{"WholeChainLink", buildChainLink(sampleField())},
                    FormCase{"ChainLinkDigits", chainDigits()},
                    FormCase{"ChainLinkFromItsMarks", "??" + chainDigits() + "\n"},
                    FormCase{"FieldLetters", fieldText(sampleField())},
                    FormCase{"FieldLettersWithALineBreak", fieldText(sampleField()) + "\n"}),
    CaseName{});

// Field letters carry ojama, and the letter "O" comes back in the same cell.
TEST(PastedFieldLetters, KeepOjama) {
  const Field field = picture({"O.....", "RY...."});
  const PastedText pasted = readPastedText(fieldText(field));
  ASSERT_EQ(pasted.kind, PastedKind::ChainField);
  EXPECT_TRUE(sameField(field, pasted.field));
}

// Each case names only a piece of the message it expects, matched with find. The message's other
// wording can change without breaking the case.
struct RubbishCase {
  const char* name;
  std::string text;
  std::string error;  // a part of the message
};

void PrintTo(const RubbishCase& setting, std::ostream* out) {
  *out << setting.name;
}

class PastedRubbish : public testing::TestWithParam<RubbishCase> {};

TEST_P(PastedRubbish, IsRefusedWithOneMessage) {
  const PastedText pasted = readPastedText(GetParam().text);
  // A refusal gives kind Nothing and an empty field, so no part of a field read before the error
  // is returned; the message must fit on one line.
  EXPECT_EQ(pasted.kind, PastedKind::Nothing);
  EXPECT_NE(pasted.error.find(GetParam().error), std::string::npos) << pasted.error;
  EXPECT_EQ(pasted.error.find('\n'), std::string::npos) << "one line";
  EXPECT_TRUE(sameField(Field{}, pasted.field));
}

// Overwrites the last character of the sample's letter text, keeping its length, so only the
// unknown letter is wrong.
std::string fieldWithLetter(char letter) {
  std::string text = fieldText(sampleField());
  text.back() = letter;
  return text;
}

// FieldWithAFloatingPiece has 71 dots, an R and six dots: 78 cells with the R in column 6 of the
// second row from the bottom, over an empty bottom row. ChainLinkTooShort gives 77 digits.
// ChainLinkWithAFloatingPiece writes a red first, in the top row's first cell, over empty cells.
INSTANTIATE_TEST_SUITE_P(
    Texts, PastedRubbish,
    testing::Values(
        RubbishCase{"Words", "hello world", PasteExpectation},
        RubbishCase{"Nothing", "", PasteExpectation},
        RubbishCase{"OnlySpaces", " \n\t", PasteExpectation},
        RubbishCase{"FieldOneLetterShort", fieldText(sampleField()).substr(1), PasteExpectation},
        RubbishCase{"FieldWithAnUnknownLetter", fieldWithLetter('X'), "unknown cell letter"},
        RubbishCase{"FieldWithAFloatingPiece", std::string(71, '.') + "R......", "floats"},
        RubbishCase{"PuzzleLinkWithoutItsEnding", "800a00_0121", "not a puzzle link"},
        RubbishCase{"PuzzleLinkWithABadPair", "800a00_0z__u01", "pair code"},
        RubbishCase{"PuzzleLinkWithAnOjamaInAPair", "o00g00g00g0080380A80_g1G1O1__u04",
                    "no pair of colours"},
        RubbishCase{"TwoPuzzleLinks",
                    buildPuzzleLink(samplePuzzle()) + "\n" + buildPuzzleLink(samplePuzzle()),
                    "2 puzzle links"},
        RubbishCase{"PuzzleLinkWithoutPairs", "800a80___u01", "1 to 4"},
        RubbishCase{"PuzzleLinkWithFivePairs", "800a00_0101010101__u03", "1 to 4"},
        RubbishCase{"ChainLinkTooShort", "http://x/blib/rensim/??" + std::string(77, '0'),
                    "78 cell digits, not 77"},
        RubbishCase{"ChainLinkWithADigitThatIsNoCell", "??" + std::string(77, '0') + "9",
                    "digits 0 4 5 6 7"},
        RubbishCase{"ChainLinkWithAFloatingPiece", "??4" + std::string(77, '0'), "floats"}),
    CaseName{});

}  // namespace
