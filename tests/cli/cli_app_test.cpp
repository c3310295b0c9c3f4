/*
 * Drives the command line in the test process through runCommandLine and checks status, stdout and
 * stderr for each subcommand. A local UTF-8 checker supports the rule that every refusal is one
 * valid UTF-8 line on stderr, starting with the program prefix, with status 2. A parameterised
 * suite feeds that rule malformed arguments and start fields. Other tests pin the exact output for
 * a small chain field, the message and status 1 when generate makes nothing, equal output for
 * equal seeds, and chains lines that the field parser reads back.
 */
#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "field/field_text.h"
#include "tests/cli/cli_run.h"
#include "tests/support/case_names.h"

namespace {

// Each call runs a fresh command line with its own output streams, so no test sees another's
// output.
CliRun run(const std::vector<std::string>& args) {
  return runCommandLine(args);
}

// Field texts are rows of six cells, 78 characters in all, as the reds below show: one 'R' opens
// each of the last four six-character rows (54 + 4 × 6 = 78).
const std::string emptyField(78, '.');
// Four reds standing in column 1: a chain field of one step.
const std::string fourRedsInColumnOne = std::string(54, '.') + "R.....R.....R.....R.....";

// True when the text is valid UTF-8, by the table of well-formed byte sequences: each row gives
// the allowed range of every byte of one kind of character.
bool isValidUtf8(const std::string& text) {
  // One kind of character: its byte count and inclusive bounds per byte; only the first length
  // entries of low and high are read.
  struct Form {
    int length;
    unsigned char low[4];
    unsigned char high[4];
  };
  constexpr Form forms[] = {
      {1, {0x00}, {0x7F}},
      {2, {0xC2, 0x80}, {0xDF, 0xBF}},
      {3, {0xE0, 0xA0, 0x80}, {0xE0, 0xBF, 0xBF}},
      {3, {0xE1, 0x80, 0x80}, {0xEC, 0xBF, 0xBF}},
      {3, {0xED, 0x80, 0x80}, {0xED, 0x9F, 0xBF}},
      {3, {0xEE, 0x80, 0x80}, {0xEF, 0xBF, 0xBF}},
      {4, {0xF0, 0x90, 0x80, 0x80}, {0xF0, 0xBF, 0xBF, 0xBF}},
      {4, {0xF1, 0x80, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}},
      {4, {0xF4, 0x80, 0x80, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}},
  };
  // Index of the next unread byte; each pass of the loop consumes one whole character or gives up.
  std::size_t at = 0;
  while (at < text.size()) {
    bool matched = false;
    // Rows are tried in order and the first one whose every byte lies within its bounds is taken.
    for (const Form& form : forms) {
      // A row longer than the bytes left is skipped, so a character cut off at the end matches
      // nothing and the reads stay inside the string.
      if (at + static_cast<std::size_t>(form.length) > text.size()) continue;
      bool fits = true;
      for (int i = 0; i < form.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        // Keeps reading after a mismatch; once fits is false it stays false for the rest of the
        // row.
        fits = fits && byte >= form.low[i] && byte <= form.high[i];
      }
      if (fits) {
        at += static_cast<std::size_t>(form.length);
        matched = true;
        break;
      }
    }
    // Any position no row accepts makes the whole text invalid; an empty text never enters the
    // loop and counts as valid.
    if (!matched) return false;
  }
  return true;
}

// Checks the checker itself, so a fault in it cannot make the BadInput results pass.
TEST(ValidUtf8Check, TellsValidFromInvalidText) {
  EXPECT_TRUE(isValidUtf8("plain é 連 😀"));
  // Copied into std::string so that PrintToString shows each failing text with its bytes escaped.
  for (const std::string bad : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xE9\x80", "\x80"}) {
    EXPECT_FALSE(isValidUtf8(bad)) << testing::PrintToString(bad);
  }
}

// A hostile command line: refused with status 2, one line of valid UTF-8 on stderr naming the
// fault (as the line shows it), nothing on stdout.
struct BadInputCase {
  // Printed by PrintTo, so gtest names a failing case by this word instead of dumping its
  // arguments.
  const char* name;
  std::vector<std::string> args;
  const char* mentions;  // a word the one error line must contain
};

// gtest calls this overload to show a parameter; raw bytes such as the escape byte stay out of the
// test log.
void PrintTo(const BadInputCase& bad, std::ostream* out) {
  *out << bad.name;
}

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, OneLineOnStderrStatusTwoNothingElse) {
  const CliRun result = run(GetParam().args);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  ASSERT_FALSE(result.err.empty());
  // The first newline must be the last character, so the output is exactly one line, ended. Output
  // without a newline gives npos, which never equals size() - 1 on a non-empty string.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_TRUE(isValidUtf8(result.err)) << testing::PrintToString(result.err);
  // rfind with position 0 can match only at the start, so this tests that err begins with the
  // prefix.
  EXPECT_EQ(result.err.rfind("kwizblib-cli: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
}

// The later cases put newlines, an escape byte, non-ASCII letters and invalid bytes into
// arguments. Their expected words show that the error line writes control and invalid bytes as
// backslash escapes and keeps valid non-ASCII text as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadInputCase{"NoCommand", {}, "subcommand"},
        BadInputCase{"UnknownCommand", {"shuffle"}, "shuffle"},
        BadInputCase{
            "UnknownOption", {"chains", "--count", "1", "--colors", "R", "--fast"}, "--fast"},
        BadInputCase{"CountZero", {"chains", "--count", "0", "--colors", ""}, "--count"},
        BadInputCase{"CountTwenty",
                     {"chains", "--count", "20", "--colors", "RGBYRGBYRGBYRGBYRGBY"},
                     "--count"},
        BadInputCase{
            "CountNotANumber", {"chains", "--count", "four", "--colors", "RGBY"}, "--count"},
        BadInputCase{"TooFewColours", {"chains", "--count", "3", "--colors", "RG"}, "--colors"},
        BadInputCase{"UnknownColour", {"chains", "--count", "2", "--colors", "RO"}, "'O'"},
        BadInputCase{"MissingColours", {"chains", "--count", "2"}, "--colors"},
        BadInputCase{"FromFieldTooShort",
                     {"chains", "--count", "1", "--colors", "R", "--from", "RRR"},
                     "78"},
        BadInputCase{"TurnsZero", {"puzzles", "--field", emptyField, "--turns", "0"}, "--turns"},
        BadInputCase{
            "TurnsFive", {"generate", "--count", "1", "--colors", "R", "--turns", "5"}, "--turns"},
        BadInputCase{"UnknownCellLetter",
                     {"puzzles", "--field", std::string(77, '.') + "X", "--turns", "1"},
                     "'X'"},
        BadInputCase{"FloatingPiece",
                     {"puzzles", "--field", std::string(71, '.') + "R" + std::string(6, '.'),
                      "--turns", "1"},
                     "floats"},
        BadInputCase{"VariedOnPuzzles",
                     {"puzzles", "--field", emptyField, "--turns", "1", "--varied"},
                     "--varied"},
        BadInputCase{"NegativeSeed",
                     {"puzzles", "--field", emptyField, "--turns", "1", "--seed", "-1"},
                     "--seed"},
        BadInputCase{"ExtraArgumentWithANewline",
                     {"chains", "--count", "1", "--colors", "R", "extra\nline"},
                     "extra\\nline"},
        BadInputCase{"CommandWithANewline", {"chai\nns"}, "'chai\\nns'"},
        BadInputCase{"OptionWithAnEscapeByte",
                     {"chains", "--count", "1", "--colors", "R", "--\x1b[31m"},
                     "--\\x1B[31m"},
        BadInputCase{
            "NonAsciiOption", {"chains", "--count", "1", "--colors", "R", "--größe"}, "--größe"},
        BadInputCase{"NonAsciiColour", {"chains", "--count", "1", "--colors", "é"}, "'é'"},
        BadInputCase{
            "InvalidUtf8Colour", {"chains", "--count", "1", "--colors", "\xff"}, "'\\xFF'"},
        BadInputCase{
            "ControlByteColour", {"chains", "--count", "2", "--colors", "R\x01"}, "'\\x01'"},
        BadInputCase{
            "EmptySeed", {"chains", "--count", "1", "--colors", "R", "--seed", ""}, "--seed"},
        BadInputCase{"OctalLookingSeed",
                     {"chains", "--count", "1", "--colors", "R", "--seed", "010"},
                     "'010'"},
        BadInputCase{"SeedPastItsRange",
                     {"chains", "--count", "1", "--colors", "R", "--seed", "4294967296"},
                     "--seed"},
        BadInputCase{"HexCount", {"chains", "--count", "0x4", "--colors", "RGBY"}, "'0x4'"},
        BadInputCase{"PlusCount", {"chains", "--count", "+1", "--colors", "R"}, "'+1'"},
        BadInputCase{"EmptyTurns", {"puzzles", "--field", emptyField, "--turns", ""}, "--turns"},
        BadInputCase{
            "VisitLimitTwoToTheSixtyThird",
            {"chains", "--count", "1", "--colors", "R", "--visit-limit", "9223372036854775808"},
            "--visit-limit"},
        BadInputCase{"VisitLimitZero",
                     {"chains", "--count", "1", "--colors", "R", "--visit-limit", "0"},
                     "--visit-limit"},
        BadInputCase{
            "StartFieldWithAGroupOfFour",
            {"chains", "--count", "1", "--colors", "G", "--from", std::string(72, '.') + "RRRR.."},
            "group of 4 'R' at column 1, row 1"},
        BadInputCase{"StartFieldWithAnLShapedGroupOfFive",
                     {"chains", "--count", "1", "--colors", "G", "--from",
                      std::string(60, '.') + "B....." + "B....." + "BBB..."},
                     "group of 5 'B'"},
        BadInputCase{"StartFieldWithAFloatingPiece",
                     {"chains", "--count", "1", "--colors", "G", "--from",
                      std::string(66, '.') + "..Y..." + "......"},
                     "floats"}),
    CaseName());

// --help is the one input without a subcommand that succeeds; it must print on stdout only and
// name all three commands.
TEST(CommandLine, HelpDescribesEveryCommandAndExitsZero) {
  const CliRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  for (const char* word : {"chains", "puzzles", "generate"}) {
    EXPECT_NE(result.out.find(word), std::string::npos) << word;
  }
}

TEST(CommandLine, PuzzlesPrintsFieldPairsPlacementsAndLinkBody) {
  // One vertical pair lifted off four reds in column 1; whichever way the pair is named, the
  // line shows the start field, the pair, its placement and the link body.
  const CliRun result =
      run({"puzzles", "--field", fourRedsInColumnOne, "--turns", "1", "--seed", "1"});
  // The two accepted lines differ only in the placement word; the start field, pair and link body
  // are the same.
  ASSERT_EQ(result.status, 0) << result.err;
  // The four reds with the top two lifted off: 66 dots, then two rows that each start with 'R', 78
  // characters in all.
  const std::string startField = std::string(66, '.') + "R.....R.....";
  const bool namedTopFirst = result.out == startField + " RR 1:0 800800_01__u01\n";
  const bool namedBottomFirst = result.out == startField + " RR 1:2 800800_01__u01\n";
  EXPECT_TRUE(namedTopFirst || namedBottomFirst) << result.out;
}

TEST(CommandLine, PuzzlesFromAFieldWithoutPairsPrintsNothingAndSaysWhy) {
  // An empty field cannot give up pairs, yet the run ends with status 0, an empty stdout and a
  // reason on stderr.
  const CliRun result = run({"puzzles", "--field", emptyField, "--turns", "2", "--seed", "1"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "kwizblib-cli: no puzzle: there is no way to lift 2 pairs off the column tops of this "
            "chain field\n");
}

// A generate run that makes nothing prints no links and exits 1, its last console line saying
// which half made nothing.
struct NothingMadeCase {
  const char* name;
  std::vector<std::string> args;
  const char* lastLine;
};

void PrintTo(const NothingMadeCase& made, std::ostream* out) {
  *out << made.name;
}

class GenerateMakesNothing : public testing::TestWithParam<NothingMadeCase> {};

TEST_P(GenerateMakesNothing, SaysWhichAndPrintsNoLinks) {
  const CliRun result = run(GetParam().args);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // Starts the search before the final newline. For "a\nb\n" (size 4), rfind('\n', 2) finds index
  // 1, so the last line starts at 2: "b\n". For a single line, rfind finds nothing, and npos + 1
  // wraps to 0, so the whole text is taken.
  const std::size_t lastLineStart = result.err.rfind('\n', result.err.size() - 2) + 1;
  EXPECT_EQ(result.err.substr(lastLineStart), std::string(GetParam().lastLine) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateMakesNothing,
    testing::Values(
        NothingMadeCase{
            "NoChainField",
            {"generate", "--count", "4", "--colors", "RRRG", "--turns", "1", "--seed", "1"},
            "kwizblib-cli: no chain field: the search found none for these colours"},
        // Every one-step field holds four pieces: no three pairs to lift.
        NothingMadeCase{
            "NoPuzzle",
            {"generate", "--count", "1", "--colors", "R", "--turns", "3", "--seed", "5"},
            "kwizblib-cli: no puzzle: there is no way to lift 3 pairs off the column "
            "tops of this chain field"}),
    CaseName());

// Four touching 'O' in row 1 are accepted as a start, unlike the four touching 'R' refused in
// StartFieldWithAGroupOfFour. The visit limit bounds the search.
TEST(CommandLine, ChainsStartsFromTouchingOjamaThatNeverVanish) {
  const CliRun result =
      run({"chains", "--count", "1", "--colors", "R", "--from", std::string(72, '.') + "OOOO..",
           "--visit-limit", "1000", "--seed", "2"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out, "");
}

TEST(CommandLine, SameSeedSameOutputForEveryCommand) {
  const std::vector<std::vector<std::string>> commands = {
      {"chains", "--count", "3", "--colors", "BRY", "--seed", "11"},
      {"puzzles", "--field", fourRedsInColumnOne, "--turns", "1", "--seed", "11"},
      {"generate", "--count", "3", "--colors", "GGB", "--turns", "2", "--seed", "11"}};
  // Each command runs twice in the same process, so shared state left over from the first run
  // would show up as a difference here.
  for (const auto& command : commands) {
    const CliRun first = run(command);
    const CliRun second = run(command);
    EXPECT_EQ(first.status, 0) << command[0];
    EXPECT_FALSE(first.out.empty()) << command[0];
    EXPECT_EQ(first.out, second.out) << command[0];
    EXPECT_EQ(first.err, second.err) << command[0];
  }
}

TEST(CommandLine, ChainsPrintsParsableSettledFieldsAndTheSearchLinesOnStderr) {
  const CliRun result = run({"chains", "--count", "2", "--colors", "GB", "--seed", "4"});
  ASSERT_EQ(result.status, 0);
  // Every stdout line must be a field text that parseFieldText accepts with an empty error, and
  // there must be exactly 100 of them.
  std::istringstream lines(result.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const FieldTextResult parsed = parseFieldText(line);
    EXPECT_EQ(parsed.error, "") << line;
  }
  EXPECT_EQ(count, 100);
  // stderr holds exactly two lines, and the second ends with the same count of 100 that stdout
  // shows.
  EXPECT_EQ(result.err, ">探索開始\n>発見:100\n");
}

}  // namespace
