/*
 * Checks shownText and firstCharacter against tables of UTF-8 byte strings. shownText must keep
 * well-formed characters whole, write a newline as \n, and write control bytes and bytes outside a
 * valid character as \xHH. firstCharacter must give the first whole character, or just the first
 * byte when the text does not begin with a valid one, and an empty string for empty text.
 */
#include "text/shown_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"

namespace {

// typed is a std::string rather than a C string so that NulAndDelete can carry its embedded NUL,
// built with an explicit length of 4.
struct ShownCase {
  const char* name;
  std::string typed;
  std::string shown;
};

void PrintTo(const ShownCase& shown, std::ostream* out) {
  *out << shown.name;
}

class ShownText : public testing::TestWithParam<ShownCase> {};

// Each bad byte is escaped on its own: "\xE0\x80\xAF" spells a slash in three bytes (overlong), so
// all three are escaped, while F4 8F BF BF, the last code point U+10FFFF, passes whole.
TEST_P(ShownText, ShowsTheTextOnOneLine) {
  EXPECT_EQ(shownText(GetParam().typed), GetParam().shown);
}

// "é" is C3 A9, "連" is E9 80 A3, "😀" is F0 9F 98 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    testing::Values(ShownCase{"PlainAsciiUnchanged", "--count 4", "--count 4"},
                    ShownCase{"Empty", "", ""},
                    ShownCase{"NewlineAsBackslashN", "extra\nline", "extra\\nline"},
                    ShownCase{"TabAndCarriageReturnAsHex", "a\tb\r", "a\\x09b\\x0D"},
                    ShownCase{"NulAndDelete", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
                    ShownCase{"NonAsciiCharactersWhole", "é連😀", "é連😀"},
                    ShownCase{"StrayContinuationByte", "a\x80z", "a\\x80z"},
                    ShownCase{"ByteThatStartsNothing", "\xFF\xFE", "\\xFF\\xFE"},
                    ShownCase{"CharacterCutShortAtTheEnd", "ab\xE9\x80", "ab\\xE9\\x80"},
                    ShownCase{"CharacterCutShortByAnAsciiLetter", "\xC3z", "\\xC3z"},
                    ShownCase{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
                    ShownCase{"OverlongThreeBytes", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
                    ShownCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    ShownCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                    ShownCase{"LastCodePointWhole", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                    ShownCase{"BackslashKept", "a\\nb", "a\\nb"}),
    CaseName());

struct FirstCase {
  const char* name;
  std::string text;
  std::string first;
};

void PrintTo(const FirstCase& first, std::ostream* out) {
  *out << first.name;
}

class FirstCharacter : public testing::TestWithParam<FirstCase> {};

// For CutShort, E9 starts a three-byte character but only two bytes follow, so only the lone E9
// comes back.
TEST_P(FirstCharacter, IsAWholeCharacterOrOneByte) {
  EXPECT_EQ(firstCharacter(GetParam().text), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstCharacter,
                         testing::Values(FirstCase{"Ascii", "RG", "R"},
                                         FirstCase{"TwoByteCharacter", "éR", "é"},
                                         FirstCase{"FourByteCharacter", "😀R", "😀"},
                                         FirstCase{"InvalidLeadByte", "\xFFR", "\xFF"},
                                         FirstCase{"CutShort", "\xE9\x80", "\xE9"},
                                         FirstCase{"Empty", "", ""}),
                         CaseName());

}  // namespace
