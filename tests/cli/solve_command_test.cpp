// The solve command: the answers of a puzzle given as a field and pairs or as a link, printed
// as a count and one placement list per distinct answer; bad input refused in one line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "export/links.h"
#include "field/field_text.h"
#include "rules/turn.h"
#include "tests/cli/cli_run.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Two reds in column 1; a red pair beside or on them makes a group of four.
const Field twoReds = picture({"R.....", "R....."});
// The same two reds with column 2 built up to row 12: under the real rules column 1 cannot be
// reached.
const Field twoRedsWalledIn =
    picture({"......", ".G....", ".B....", ".G....", ".B....", ".G....", ".B....", ".G....",
             ".B....", ".G....", ".B....", "RG....", "RB...."});

std::vector<std::string> solve(const Field& field, const std::string& pairs,
                               std::vector<std::string> more = {}) {
  std::vector<std::string> args{"solve", "--field", fieldText(field), "--pairs", pairs};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct SolveCase {
  const char* name;
  std::vector<std::string> args;
  std::string out;
};

void PrintTo(const SolveCase& setting, std::ostream* out) {
  *out << setting.name;
}

class SolveCommand : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveCommand, PrintsTheCountThenEachAnswer) {
  const CliRun run = runCommandLine(GetParam().args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
}

const std::string twoRedsBody = puzzleLinkBody(Puzzle{{}, twoReds, {{Red, Red}}});

INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolveCommand,
    testing::Values(
        // On the reds or beside them, upright or lying: four cell sets, the goal 1 from
        // (2 + 2) div 4 pieces.
        SolveCase{"RedPairOnTwoReds", solve(twoReds, "RR"), "answers 4\n1:0\n1:1\n2:0\n2:1\n"},
        SolveCase{"SameFromTheLinkBody",
                  {"solve", "--link", twoRedsBody},
                  "answers 4\n1:0\n1:1\n2:0\n2:1\n"},
        SolveCase{"SameFromTheWholeLink",
                  {"solve", "--link", buildPuzzleLink(Puzzle{{}, twoReds, {{Red, Red}}})},
                  "answers 4\n1:0\n1:1\n2:0\n2:1\n"},
        SolveCase{"NoTwoStepChainThere", solve(twoReds, "RR", {"--chain", "2"}), "answers 0\n"},
        SolveCase{"ChainOverridesTheLinksDigit",
                  {"solve", "--link", twoRedsBody, "--chain", "2"},
                  "answers 0\n"},
        SolveCase{"WalledInTodaysRules", solve(twoRedsWalledIn, "RR", {"--chain", "1"}),
                  "answers 1\n1:0\n"},
        SolveCase{"WalledInRealRules",
                  solve(twoRedsWalledIn, "RR", {"--chain", "1", "--real-rules"}), "answers 0\n"}),
    CaseName());

// Reads "c:r,c:r" back into placements.
std::vector<PairPlacement> placementsOf(const std::string& line) {
  std::vector<PairPlacement> placements;
  std::istringstream items(line);
  for (std::string item; std::getline(items, item, ',');) {
    placements.push_back({std::stoi(item.substr(0, 1)), std::stoi(item.substr(2))});
  }
  return placements;
}

TEST(SolveCommand, EveryLineIsAnAnswerAndTheirNumberIsTheCount) {
  // The greens go on column 1, the reds on column 2 fire them; the blue-yellow pair anywhere
  // out of the way.
  const Field field = picture({"G.....", "R.....", "RGB..."});
  const std::vector<PairColors> pairs{{Blue, Yellow}, {Green, Green}, {Red, Red}};
  const CliRun run = runCommandLine(solve(field, "BY,GG,RR", {"--chain", "2"}));
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string first;
  std::getline(lines, first);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const std::vector<PairPlacement> answer = placementsOf(line);
    ASSERT_EQ(answer.size(), pairs.size()) << line;
    Field played = field;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const TurnResult turn = playTurn(played, answer[i], pairs[i], RuleSet{});
      ASSERT_TRUE(turn.played) << line;
      EXPECT_EQ(turn.chainLength(), i + 1 == pairs.size() ? 2 : 0) << line << ", pair " << i;
    }
  }
  EXPECT_GT(count, 1);
  EXPECT_EQ(first, "answers " + std::to_string(count));
}

TEST(SolveCommand, TooManyAnswersToListAreOnlyCounted) {
  // Six red-green pairs on the empty field, a single step to fire: millions of ways.
  const CliRun run = runCommandLine(solve(Field{}, "RG,RG,RG,RG,RG,RG", {"--chain", "1"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "answers 6983420\n");
  // On a slow machine progress lines may come first; the note is the one other line.
  std::istringstream lines(run.err);
  std::vector<std::string> notes;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("kwizblib-cli: solving: ", 0) != 0) notes.push_back(line);
  }
  ASSERT_EQ(notes.size(), 1u) << run.err;
  EXPECT_NE(notes[0].find("too many to list"), std::string::npos) << run.err;
}

TEST_P(RefusedInOneLine, OneLineStatusTwo) {
  const CliRun run = runCommandLine(GetParam().args);
  EXPECT_TRUE(refusedInOneLine(run)) << run.status << " " << run.out << run.err;
  EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Solve, RefusedInOneLine,
    testing::Values(
        RefusalCase{"NothingToSolve", {"solve"}, "--link"},
        RefusalCase{"FieldWithoutPairs", {"solve", "--field", fieldText(twoReds)}, "--pairs"},
        RefusalCase{"PairsWithoutField", {"solve", "--pairs", "RR"}, "--field"},
        RefusalCase{
            "FieldAndLink",
            {"solve", "--link", twoRedsBody, "--field", fieldText(twoReds), "--pairs", "RR"},
            "--link"},
        RefusalCase{"FieldTooShort", {"solve", "--field", "RR", "--pairs", "RR"}, "78"},
        RefusalCase{"PairOfOneLetter", solve(twoReds, "R"), "'R'"},
        RefusalCase{"PairWithANonColour", solve(twoReds, "RG,RO"), "'RO'"},
        RefusalCase{"TrailingComma", solve(twoReds, "RG,"), "--pairs"},
        RefusalCase{"EmptyPairs", solve(twoReds, ""), "--pairs"},
        RefusalCase{"ThirteenPairs", solve(twoReds, "RG,RG,RG,RG,RG,RG,RG,RG,RG,RG,RG,RG,RG"),
                    "12"},
        RefusalCase{"ChainZero", solve(twoReds, "RR", {"--chain", "0"}), "--chain"},
        RefusalCase{"ChainNotANumber", solve(twoReds, "RR", {"--chain", "two"}), "--chain"},
        RefusalCase{"GoalZeroByDefault", solve(Field{}, "RG"), "goal"},
        RefusalCase{
            "LinkWithoutBody", {"solve", "--link", "http://example.org/simu/pn.html"}, "--link"},
        RefusalCase{"LinkWithBadPair", {"solve", "--link", "800800_0z__u01"}, "--link"}),
    CaseName());

}  // namespace
