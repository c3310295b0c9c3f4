/*
 * Checks the chain-field search from outside by replaying each found field with the game's
 * vanishing rules; each field must fire exactly the requested steps. The console lines, visit
 * counts, the cap of a hundred results and the determinism of a seed are also pinned. search sets
 * up a generator with a captured console, the step colours and an optional start field. It then
 * runs the generator with a seeded random source and returns the results, the console text and the
 * visit count.
 */
#include "chaingen/chain_search.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "field/field_text.h"
#include "field/groups.h"
#include "random/random_source.h"
#include "rules/vanishing.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

struct FoundFields {
  std::vector<Field> results;
  std::string console;
  std::int64_t visits;
};

// Only the first colors.size() entries of stepColors are set, and chainCount tells the generator
// how many it reads. The default start is an empty Field.
FoundFields search(unsigned seed, const std::vector<CellCode>& colors, const Field& start = {}) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  generator.chainCount = static_cast<int>(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) generator.stepColors[i] = colors[i];
  generator.workField = start;
  RandomSource random(seed);
  generateChainFields(generator, random);
  return {generator.results, console.str(), generator.searchVisits};
}

// Counts the non-empty cells; a field built for n steps of four pieces must hold 4n.
int pieces(const Field& field) {
  int count = 0;
  for (const CellCode cell : field.cells) count += cell != Empty;
  return count;
}

struct ChainSetting {
  unsigned seed;
  std::vector<CellCode> colors;
};

class EveryChainField : public testing::TestWithParam<ChainSetting> {};

// Played forward, every field found fires exactly its chain: step i pops one group of exactly
// four of colour i, and the field ends empty.
TEST_P(EveryChainField, FiresExactlyItsChainAndEndsEmpty) {
  const std::vector<CellCode>& colors = GetParam().colors;
  const FoundFields run = search(GetParam().seed, colors);
  ASSERT_FALSE(run.results.empty());
  // A hundred is the cap at which the search stops, as the hundred-fields test below shows.
  EXPECT_LE(run.results.size(), 100u);
  for (const Field& result : run.results) {
    EXPECT_TRUE(isSettled(result)) << fieldText(result);
    // For example, Red, Green, Blue, Yellow gives 16 pieces in each result, and all of them must
    // pop.
    EXPECT_EQ(pieces(result), 4 * static_cast<int>(colors.size()));
    Field played = result;
    const std::vector<VanishStep> steps = fireChain(played);
    ASSERT_EQ(steps.size(), colors.size()) << fieldText(result);
    for (size_t i = 0; i < steps.size(); ++i) {
      ASSERT_EQ(steps[i].groups.size(), 1u) << "step " << i + 1 << " of " << fieldText(result);
      EXPECT_EQ(steps[i].groups[0].color, colors[i]) << "step " << i + 1;
      EXPECT_EQ(steps[i].groups[0].size, 4) << "step " << i + 1;
    }
    // Equality with an empty Field shows that no piece is left after the chain.
    EXPECT_EQ(played, Field{}) << fieldText(result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EveryChainField,
    testing::Values(ChainSetting{1, {Red}}, ChainSetting{2, {Blue, Yellow}},
                    ChainSetting{3, {Red, Green, Blue, Yellow}},
                    ChainSetting{4, {Green, Green, Red}},
                    ChainSetting{5, {Yellow, Blue, Yellow, Blue, Red}},
                    ChainSetting{6, {Red, Green, Blue, Yellow, Red, Green, Blue, Yellow}}),
    // "Seed3RGBY": the seed and the step colours' letters.
    [](const testing::TestParamInfo<ChainSetting>& info) {
      std::string name = numberName("Seed", static_cast<int>(info.param.seed));
      for (CellCode color : info.param.colors) name += cellLetter(color);
      return name;
    });

TEST(ChainSearch, TheFirstGroupToVanishOpensToTheTopAtRowNineOrLower) {
  const FoundFields run = search(8, {Blue, Red, Green});
  for (const Field& result : run.results) {
    Field played = result;
    const std::vector<VanishStep> steps = fireChain(played);
    ASSERT_FALSE(steps.empty());
    bool exposed = false;
    for (const int index : steps[0].groups[0].cells) {
      // Cell indices run column by column with FieldRows cells per column, so the quotient gives
      // the column and the remainder the row, both shifted to start at 1. For example, index
      // FieldRows + 1 is column 2, row 2.
      const int column = index / FieldRows + 1;
      const int row = index % FieldRows + 1;
      const int height = columnHeight(result, column);
      // A group counts as open to the top if one of its cells is at row 9 or lower and is one of
      // the top two cells of its column, that is, at row height - 1 or height.
      exposed = exposed || (row <= 9 && row >= height - 1);
    }
    EXPECT_TRUE(exposed) << fieldText(result);
  }
}

TEST(ChainSearch, OneStepOnTheEmptyFieldFindsTheThirtySixFlatPlacements) {
  const FoundFields run = search(1, {Red});
  EXPECT_EQ(run.results.size(), 36u);
  // The visits outnumber the 36 results because every placement visited is counted, not only those
  // that are kept.
  EXPECT_EQ(run.visits, 1368);
  EXPECT_EQ(run.console, ">探索開始\n>発見:36\n");
}

// The chain as the search builds it: the colour groups vanish step by step and the ojama stay
// where they are (the game's rule also takes an ojama beside a vanishing group; the command
// line leaves out the fields where that changes the chain). Returns the number of steps.
int chainLeavingTheOjama(Field& field) {
  int steps = 0;
  for (VanishStep step = findVanishing(field); !step.empty(); step = findVanishing(field)) {
    // Clearing ojamaCells before clearVanishing keeps the ojama next to a popping group in place;
    // the loop ends when findVanishing returns an empty step.
    step.ojamaCells.clear();
    clearVanishing(field, step);
    settle(field);
    ++steps;
  }
  return steps;
}

TEST(ChainSearch, BuildsOnTheStartFieldWithoutChangingItsPieces) {
  const Field start = picture({"O....O", "OO..OO"});
  const FoundFields run = search(7, {Blue, Yellow}, start);
  ASSERT_FALSE(run.results.empty());
  for (const Field& result : run.results) {
    Field played = result;
    ASSERT_EQ(chainLeavingTheOjama(played), 2);
    // After the chain only the start's ojama are left, and they must sit exactly as they did in
    // the start field.
    EXPECT_TRUE(sameField(start, played));
  }
}

TEST(ChainSearch, StopsAtAHundredFieldsAndPrintsProgressEveryHundredThousandVisits) {
  // Three reds in a row with a green: long enough to pass 100000 visits before the cap.
  const FoundFields run = search(1, {Red, Red, Green});
  EXPECT_EQ(run.results.size(), 100u);
  std::istringstream lines(run.console);
  std::vector<std::string> console;
  for (std::string line; std::getline(lines, line);) console.push_back(line);
  ASSERT_GE(console.size(), 3u);
  EXPECT_EQ(console.front(), ">探索開始");
  EXPECT_EQ(console.back(), ">発見:100");
  // All lines except the first and the last are progress lines, one for each 100000 visits; for
  // example, 350000 visits give three.
  const std::int64_t progressLines = static_cast<std::int64_t>(console.size()) - 2;
  EXPECT_EQ(progressLines, run.visits / 100000);
  for (std::int64_t k = 1; k <= progressLines; ++k) {
    const std::string& line = console[k];
    const std::string count = std::to_string(k * 100000);
    ASSERT_GE(line.size(), 5 + count.size()) << line;
    // Each progress line is the found count padded to four characters, then "/" and the visit
    // count, as in "  42/100000".
    EXPECT_EQ(line.substr(4), "/" + count) << "the found count is right-aligned in four";
    // The found count in a progress line never exceeds the cap of a hundred.
    EXPECT_LE(std::stoi(line.substr(0, 4)), 100) << line;
  }
}

TEST(ChainSearch, ARunThatFindsNothingSaysSoAndLeavesNoResults) {
  const FoundFields run = search(1, {Red, Red});
  EXPECT_TRUE(run.results.empty());
  EXPECT_EQ(run.console, ">探索開始\n>発見:0\n");
  // An empty run still visits more placements than the whole one-step search on the empty field.
  EXPECT_GT(run.visits, 1368);
}

TEST(ChainSearch, TheSameSeedGivesTheSameFieldsInTheSameOrder) {
  const std::vector<CellCode> colors = {Yellow, Red, Green};
  const FoundFields first = search(21, colors);
  const FoundFields second = search(21, colors);
  EXPECT_EQ(first.results, second.results);
  EXPECT_EQ(first.console, second.console);
  // A different seed must give different results, which shows that the seed drives the search
  // order.
  EXPECT_NE(first.results, search(22, colors).results);
}

}  // namespace
