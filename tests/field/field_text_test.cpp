#include "field/field_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/field_picture.h"

namespace {

TEST(FieldText, WritesRowsFromTheTopAndReadsBackTheSameField) {
  const Field field = picture({"O.....", "RGBY.B", "RRGGBB"});
  const std::string text = fieldText(field);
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
  EXPECT_EQ(parseFieldText(std::string(66, '.') + "R..O.." + "RG.B..").error, "");
}

TEST(FieldPicture, ShortPicturesFillTheBottomRowsAndBadRowsAreNamed) {
  const FieldTextResult ok = parseFieldPicture({"Y.....", "R....."});
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.field.cellAt(1, 1), Red);
  EXPECT_EQ(ok.field.cellAt(1, 2), Yellow);
  EXPECT_NE(parseFieldPicture({"R...."}).error.find("row 1"), std::string::npos);
  EXPECT_NE(parseFieldPicture(std::vector<std::string_view>(14, "......")).error, "");
}

}  // namespace
