// The check of found chain fields under the game's ojama rule: which fields still fire the chain
// asked for, and what `chains --from` prints and says when some do not.

#include "cli/asked_chain.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "field/field_text.h"
#include "random/random_source.h"
#include "rules/vanishing.h"
#include "tests/cli/cli_run.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/step_colors.h"

namespace {

struct AskedChainCase {
  const char* name;
  std::vector<std::string_view> rows;  // top row first
  const char* colors;                  // one letter per step
  bool fires;
};

void PrintTo(const AskedChainCase& asked, std::ostream* out) {
  *out << asked.name;
}

ChainFieldGenerator askedFor(std::string_view colors) {
  ChainFieldGenerator generator;
  setStepColors(generator, colors);
  return generator;
}

class FiresAskedChain : public testing::TestWithParam<AskedChainCase> {};

TEST_P(FiresAskedChain, AnswersAsAPlayerWouldSeeTheChain) {
  const AskedChainCase& asked = GetParam();
  EXPECT_EQ(firesAskedChain(picture(asked.rows), askedFor(asked.colors)), asked.fires);
}

// The ojama beside the reds goes with them, so the greens above fall one row further and meet
// the green of column 2: a second step the search, counting ojama like a colour, never sees.
const std::vector<std::string_view> ojamaLetsGreensMeet = {"G.....", "G.....", "G.....", "OG....",
                                                           "RRRR.."};

INSTANTIATE_TEST_SUITE_P(
    Cases, FiresAskedChain,
    testing::Values(
        AskedChainCase{"OneGroupOfTheAskedColour", {"RRRR.."}, "R", true},
        AskedChainCase{"OneGroupOfAnotherColour", {"RRRR.."}, "G", false},
        AskedChainCase{"GroupsOfTwoStepsFireTogether", {"G.....", "GGG...", "RRRR.."}, "RG", false},
        AskedChainCase{"StepsInTheAskedOrder", {".GGG..", "RRRRG."}, "RG", true},
        AskedChainCase{"StepsInTheOtherOrder", {".GGG..", "RRRRG."}, "GR", false},
        AskedChainCase{"ChainLongerThanAsked", ojamaLetsGreensMeet, "R", false},
        AskedChainCase{"OjamaGoingWithAGroupMakesTheNextStep", ojamaLetsGreensMeet, "RG", true},
        AskedChainCase{"ChainShorterThanAsked", {"RRRR.."}, "RR", false},
        AskedChainCase{"TwoGroupsInOneStep", {"R..B..", "RRRBBB"}, "R", false},
        AskedChainCase{"FourTouchingOjamaNeverVanish", {"OOOO.."}, "R", false},
        AskedChainCase{"GroupInRowThirteenFiresOnceItFalls",
                       {"RRRR..", "GGGG..", "YBYBYB", "BYBYBY", "YBYBYB", "BYBYBY", "YBYBYB",
                        "BYBYBY", "YBYBYB", "BYBYBY", "YBYBYB", "BYBYBY", "YBYBYB"},
                       "GR",
                       true}),
    CaseName());

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The step colours of the field's chain under the game's ojama rule, one letter per group.
std::string firedColors(const Field& start) {
  Field field = start;
  std::string colors;
  for (const VanishStep& step : fireChain(field)) {
    for (const VanishedGroup& group : step.groups) colors += cellLetter(group.color);
  }
  return colors;
}

// Ojama lying where groups are inserted: the search treats them like a colour, so many of the
// fields it finds for a repeated colour fire only its first step in the game.
const std::string ojamaStart = std::string(66, '.') + "O....O" + "OO..OO";

TEST(ChainsFromOjama, PrintsExactlyTheFoundFieldsThatFireAsAskedAndCountsTheRest) {
  const CliRun result = runCommandLine({"chains", "--count", "3", "--colors", "RRB", "--seed", "7",
                                        "--from", ojamaStart, "--visit-limit", "300000"});
  ASSERT_EQ(result.status, 0) << result.err;

  ChainFieldGenerator unchecked = askedFor("RRB");
  unchecked.workField = parseFieldText(ojamaStart).field;
  unchecked.visitLimit = 300000;
  std::ostringstream console;
  unchecked.console = &console;
  RandomSource random(7);
  generateChainFields(unchecked, random);

  std::vector<std::string> expected;
  int misfiring = 0;
  for (const Field& field : unchecked.results) {
    if (firedColors(field) == "RRB") {
      expected.push_back(fieldText(field));
    } else {
      ++misfiring;
    }
  }
  ASSERT_GT(misfiring, 0) << "this start field no longer tells the two rules apart";
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(linesOf(result.out), expected);
  const std::vector<std::string> errLines = linesOf(result.err);
  ASSERT_FALSE(errLines.empty());
  EXPECT_EQ(errLines.back(), "kwizblib-cli: left out " + std::to_string(misfiring) + " of " +
                                 std::to_string(unchecked.results.size()) +
                                 " fields found: they fire a different chain when ojama never "
                                 "group and vanish beside a vanishing group");
  EXPECT_EQ(linesOf(result.err).size(), linesOf(console.str()).size() + 1)
      << "the search's own lines are unchanged";
}

TEST(ChainsFromOjama, StartWithoutOjamaLeavesNothingOutAndSaysNothingMore) {
  const std::string start = std::string(66, '.').append("B....Y").append("BB..YY");
  const CliRun result =
      runCommandLine({"chains", "--count", "2", "--colors", "BY", "--seed", "7", "--from", start});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.find("left out"), std::string::npos) << result.err;
  EXPECT_FALSE(result.out.empty());
}

}  // namespace
