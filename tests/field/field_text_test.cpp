/*
 * Tests of the field's text forms. fieldText writes all 78 cells from row 13 down, and
 * parseFieldText reads that back. parseFieldPicture reads rows given top first and fills the
 * bottom rows when fewer are given. Each parser returns a field and an error text, empty on
 * success, that names the length, the letter or the floating cell at fault.
 */
#include "field/field_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

TEST(FieldText, WritesRowsFromTheTopAndReadsBackTheSameField) {
  const Field field = picture({"O.....", "RGBY.B", "RRGGBB"});
  const std::string text = fieldText(field);
  // 78 cells are 13 rows of 6, so the 10 empty rows from 13 down to 4 give 60 dots before the
  // three drawn rows.
  EXPECT_EQ(text, std::string(60, '.') + "O....." + "RGBY.B" + "RRGGBB");
  const FieldTextResult parsed = parseFieldText(text);
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(sameField(field, parsed.field));
}

struct BadText {
  std::string text;
  const char* mentions;  // what the error must name
};

TEST(FieldText, RefusesWrongLengthUnknownLettersAndFloatingPieces) {
  // Worked: 66 dots fill rows 13 to 3, so the R starts row 2 in column 1 with row 1 empty below
  // it. In the last case, the G is the fifth letter of row 12, above empty cells.
  const BadText cases[] = {
      {std::string(77, '.'), "77"},
      {std::string(79, '.'), "79"},
      {"", "0"},
      {std::string(77, '.') + "r", "'r'"},
      {std::string(66, '.') + "R....." + std::string(6, '.'), "column 1, row 2 floats"},
      {std::string(6, '.') + "....G." + std::string(66, '.'), "column 5, row 12 floats"},
  };
  for (const BadText& bad : cases) {
    const FieldTextResult parsed = parseFieldText(bad.text);
    EXPECT_NE(parsed.error.find(bad.mentions), std::string::npos)
        << "text '" << bad.text << "' gave: '" << parsed.error << "'";
  }
}

TEST(FieldText, ColumnsOfDifferentHeightsAreNotFloating) {
  // Column 1 holds reds at rows 1 and 2, and column 4 holds an O on a B. Every piece rests on
  // another or on the floor.
  EXPECT_EQ(parseFieldText(std::string(66, '.') + "R..O.." + "RG.B..").error, "");
}

TEST(FieldPicture, ShortPicturesFillTheBottomRowsAndBadRowsAreNamed) {
  const FieldTextResult ok = parseFieldPicture({"Y.....", "R....."});
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.field.cellAt(1, 1), Red);
  EXPECT_EQ(ok.field.cellAt(1, 2), Yellow);
  // A row of five letters is refused, and the message names row 1.
  EXPECT_NE(parseFieldPicture({"R...."}).error.find("row 1"), std::string::npos);
  // Fourteen rows, one more than the field has, must be refused.
  EXPECT_NE(parseFieldPicture(std::vector<std::string_view>(14, "......")).error, "");
}

// A text of letters a user may type or paste: cells are counted in characters, not bytes, and a
// letter is named whole, with a byte that is no character (a control byte, a broken sequence)
// written as \xNN so that the message stays on one line.
struct CharacterCase {
  const char* name;
  std::vector<std::string> rows;  // one row: a whole field text; more: a picture
  std::string error;
};

void PrintTo(const CharacterCase& c, std::ostream* out) {
  *out << c.name;
}

class FieldTextCharacters : public testing::TestWithParam<CharacterCase> {};

TEST_P(FieldTextCharacters, CountsCellsInCharactersAndNamesWholeLetters) {
  const CharacterCase& c = GetParam();
  // A single row is read as a whole field text; more than one is read as a picture.
  const FieldTextResult parsed =
      c.rows.size() == 1
          ? parseFieldText(c.rows[0])
          : parseFieldPicture(std::vector<std::string_view>(c.rows.begin(), c.rows.end()));
  EXPECT_EQ(parsed.error, c.error);
}

// 77 dots plus one more character make a text of the right length in characters.
const std::string Dots77(77, '.');

// Positions are counted in characters. In AccentedLetterLast the é is the 78th, so row 1, column
// 6. In FourByteLetterFirst it is the first, so row 13, column 1. In PictureRowOfSixCharacters it
// is the fourth letter of row 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldTextCharacters,
    testing::Values(
        // 78 characters in 79 bytes: the length is right, the letter is not.
        CharacterCase{"AccentedLetterLast",
                      {Dots77 + "\u00e9"},
                      "unknown cell letter '\u00e9' in row 1, column 6 (use . R G B Y O)"},
        // 77 characters in 78 bytes.
        CharacterCase{"AccentedLetterOneShort",
                      {std::string(76, '.') + "\u00e9"},
                      "a field text has 78 cells, not 77"},
        CharacterCase{"ThreeByteLettersTooMany",
                      {Dots77 + "\u25cf\u25cf"},
                      "a field text has 78 cells, not 79"},
        CharacterCase{"FourByteLetterFirst",
                      {"\U0001f7e5" + Dots77},
                      "unknown cell letter '\U0001f7e5' in row 13, column 1 (use . R G B Y O)"},
        CharacterCase{"LineEnd",
                      {Dots77 + "\n"},
                      "unknown cell letter '\\x0a' in row 1, column 6 (use . R G B Y O)"},
        CharacterCase{"BrokenSequence",
                      {Dots77 + "\xc3"},
                      "unknown cell letter '\\xc3' in row 1, column 6 (use . R G B Y O)"},
        CharacterCase{"PictureRowOfSixCharacters",
                      {"R.....", "RRR\u00e9.."},
                      "unknown cell letter '\u00e9' in row 1, column 4 (use . R G B Y O)"},
        CharacterCase{
            "PictureRowOfFiveCharacters", {"R.....", "RRR\u00e9."}, "row 1 has 5 cells, not 6"}),
    CaseName());

}  // namespace
