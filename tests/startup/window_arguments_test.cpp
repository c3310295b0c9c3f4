// The window program's arguments: a seed in plain decimal, and one clear line for anything else.

#include "startup/window_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace {

struct GoodCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<unsigned> seed;
  bool help;
};

void PrintTo(const GoodCase& c, std::ostream* out) {
  *out << c.name;
}

class GoodWindowArguments : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodWindowArguments, GiveTheSeed) {
  const WindowArguments read = readWindowArguments(GetParam().arguments);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.seed, GetParam().seed);
  EXPECT_EQ(read.help, GetParam().help);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GoodWindowArguments,
    ::testing::Values(GoodCase{"None", {}, std::nullopt, false},
                      GoodCase{"Seed", {"--seed", "12345"}, 12345u, false},
                      GoodCase{"SeedJoined", {"--seed=7"}, 7u, false},
                      GoodCase{"Zero", {"--seed", "0"}, 0u, false},
                      GoodCase{"LeadingZeroIsStillDecimal", {"--seed", "010"}, 10u, false},
                      GoodCase{"Largest", {"--seed", "4294967295"}, 4294967295u, false},
                      GoodCase{"Help", {"--help"}, std::nullopt, true}),
    CaseName());

struct BadCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* mentions;
};

void PrintTo(const BadCase& c, std::ostream* out) {
  *out << c.name;
}

class BadWindowArguments : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWindowArguments, OneLineNamingTheProblem) {
  const WindowArguments read = readWindowArguments(GetParam().arguments);
  EXPECT_NE(read.error, "");
  EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  EXPECT_NE(read.error.find(GetParam().mentions), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadWindowArguments,
    ::testing::Values(BadCase{"MissingNumber", {"--seed"}, "--seed"},
                      BadCase{"Empty", {"--seed", ""}, "''"},
                      BadCase{"EmptyJoined", {"--seed="}, "''"},
                      BadCase{"Negative", {"--seed", "-1"}, "'-1'"},
                      BadCase{"Plus", {"--seed", "+1"}, "'+1'"},
                      BadCase{"HexPrefix", {"--seed", "0x10"}, "'0x10'"},
                      BadCase{"TooLarge", {"--seed", "4294967296"}, "'4294967296'"},
                      BadCase{"ManyDigits", {"--seed", "000000000001"}, "'000000000001'"},
                      BadCase{"Spaces", {"--seed", " 1"}, "' 1'"},
                      BadCase{"Twice", {"--seed", "1", "--seed", "2"}, "twice"},
                      BadCase{"Unknown", {"--fast"}, "'--fast'"},
                      BadCase{"NewlineShownEscaped", {"a\nb"}, "'a\\nb'"},
                      BadCase{"ControlByteShownEscaped", {"a\x01"}, "'a\\x01'"}),
    CaseName());

}  // namespace
