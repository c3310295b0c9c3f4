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
  // Accepted arguments leave the error empty.
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.seed, GetParam().seed);
  EXPECT_EQ(read.help, GetParam().help);
}

// 4294967295 is the largest 32-bit unsigned value and is still accepted. --help sets its flag and
// gives no seed.
INSTANTIATE_TEST_SUITE_P(
    Arguments, GoodWindowArguments,
    ::testing::Values(GoodCase{"None", {}, std::nullopt, false},
                      GoodCase{"Seed", {"--seed", "12345"}, 12345u, false},
                      GoodCase{"SeedJoined", {"--seed=7"}, 7u, false},
                      GoodCase{"Zero", {"--seed", "0"}, 0u, false},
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

// A refused argument gives a non-empty error with no line break, and the error names what is
// wrong. The value is quoted in single quotes, so an empty one shows as ''.
TEST_P(BadWindowArguments, OneLineNamingTheProblem) {
  const WindowArguments read = readWindowArguments(GetParam().arguments);
  EXPECT_NE(read.error, "");
  EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  EXPECT_NE(read.error.find(GetParam().mentions), std::string::npos) << read.error;
}

// A sign, a hex prefix, a leading space or zero, or a value past 4294967295 is refused. A newline
// or control byte in an argument is written as an escape, which keeps the error on one line.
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

// The seed as the command line reads it: the same text gives the same seed, or the same line
// the command line prints after "kwizblib-cli: ".
struct SeedCase {
  const char* name;
  std::string typed;
  std::optional<unsigned> seed;
  // Empty when the seed is accepted.
  const char* error;  // the whole line when refused
};

void PrintTo(const SeedCase& c, std::ostream* out) {
  *out << c.name;
}

class SeedAsOnTheCommandLine : public ::testing::TestWithParam<SeedCase> {};

// Each typed value is read in both forms, '--seed X' and '--seed=X', and both must give the same
// seed or the same error.
TEST_P(SeedAsOnTheCommandLine, GivesTheSameSeedOrTheSameLine) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--seed", GetParam().typed}, {"--seed=" + GetParam().typed}}) {
    const WindowArguments read = readWindowArguments(arguments);
    EXPECT_EQ(read.seed, GetParam().seed) << arguments.size() << " arguments";
    EXPECT_EQ(read.error, GetParam().error) << arguments.size() << " arguments";
  }
}

// Only '0' itself may begin with a zero, so '00', '01' and '010' are refused. A value far beyond
// 32 bits is refused with the same line rather than wrapped. Bytes that are not printable text are
// shown as uppercase hex escapes, while the valid two-byte sequence in the last case is copied
// into the line unchanged.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedAsOnTheCommandLine,
    ::testing::Values(
        SeedCase{"Zero", "0", 0u, ""}, SeedCase{"Plain", "2024", 2024u, ""},
        SeedCase{"Largest", "4294967295", 4294967295u, ""},
        SeedCase{"LeadingZero", "010", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '010'"},
        SeedCase{"ZeroThenDigit", "01", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '01'"},
        SeedCase{"TwoZeros", "00", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '00'"},
        SeedCase{"OnePastTheLargest", "4294967296", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '4294967296'"},
        SeedCase{"FarTooLarge", "99999999999999999999999", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not "
                 "'99999999999999999999999'"},
        SeedCase{"InvalidByteEscaped", "\xff", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '\\xFF'"},
        SeedCase{"EscapeByteEscaped", "1\x1b", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '1\\x1B'"},
        SeedCase{"ValidCharacterKeptWhole", "\xc3\xa9", std::nullopt,
                 "--seed must be a plain decimal number from 0 to 4294967295, not '\xc3\xa9'"}),
    CaseName());

// An unknown argument is quoted with the same escaping as a seed and followed by a hint that names
// the accepted options.
TEST(WindowArguments, UnknownArgumentShownAsTheCommandLineShowsIt) {
  EXPECT_EQ(readWindowArguments({"--fast\xff"}).error,
            "unknown argument '--fast\\xFF' (use --seed S or --open FILE)");
}

}  // namespace
