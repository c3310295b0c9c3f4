/*
 * Checks plainDecimal against a table of cases, each giving a text, the least and most allowed
 * values, and the expected result, with std::nullopt where the text must be refused. The cases
 * cover both range ends, a lone zero, leading zeros, signs, a hex prefix, an inner space, a
 * trailing letter, and values at and just past the largest 32-bit unsigned and 64-bit signed
 * numbers.
 */
#include "text/plain_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "tests/support/case_names.h"

namespace {

struct NumberCase {
  const char* name;
  const char* text;
  std::int64_t least;
  std::int64_t most;
  std::optional<std::int64_t> value;
};

// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const NumberCase& number, std::ostream* out) {
  *out << number.name;
}

class PlainDecimal : public testing::TestWithParam<NumberCase> {};

TEST_P(PlainDecimal, ReadsOnlyPlainDecimalInRange) {
  EXPECT_EQ(plainDecimal(GetParam().text, GetParam().least, GetParam().most), GetParam().value);
}

// "TwoToTheSixtyThird" is one past Top, so it must be refused even though every range here ends at
// Top.
constexpr std::int64_t Top = INT64_MAX;  // 9223372036854775807

// CaseName names each instance after its name member, so a case reads as
// Cases/PlainDecimal.ReadsOnlyPlainDecimalInRange/Plain.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainDecimal,
    testing::Values(NumberCase{"Plain", "19", 1, 19, 19}, NumberCase{"Least", "1", 1, 19, 1},
                    NumberCase{"Zero", "0", 0, 10, 0},
                    NumberCase{"AboveMost", "20", 1, 19, std::nullopt},
                    NumberCase{"BelowLeast", "0", 1, 19, std::nullopt},
                    NumberCase{"OneDigitAboveASmallMost", "5", 1, 4, std::nullopt},
                    NumberCase{"Empty", "", 0, 10, std::nullopt},
                    NumberCase{"LeadingZero", "010", 0, 100, std::nullopt},
                    NumberCase{"DoubleZero", "00", 0, 100, std::nullopt},
                    NumberCase{"HexPrefix", "0x4", 0, 100, std::nullopt},
                    NumberCase{"Plus", "+4", 0, 100, std::nullopt},
                    NumberCase{"Minus", "-1", -5, 100, std::nullopt},
                    NumberCase{"InnerSpace", "1 2", 0, 100, std::nullopt},
                    NumberCase{"TrailingLetter", "4x", 0, 100, std::nullopt},
                    NumberCase{"LargestSeed", "4294967295", 0, 4294967295, 4294967295},
                    NumberCase{"SeedPastRange", "4294967296", 0, 4294967295, std::nullopt},
                    NumberCase{"LargestVisitLimit", "9223372036854775807", 1, Top, Top},
                    NumberCase{"TwoToTheSixtyThird", "9223372036854775808", 1, Top, std::nullopt},
                    NumberCase{"FarPastEveryRange", "99999999999999999999999", 1, Top,
                               std::nullopt}),
    CaseName());

}  // namespace
