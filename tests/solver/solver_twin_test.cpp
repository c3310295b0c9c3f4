// The fast solver against its brute-force twin: on generated puzzles of chain fields and on
// random fields with random pairs, under both rule sets.

#include <gtest/gtest.h>

#include <random>

#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "solver/answers.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"
#include "tests/support/sample_fields.h"
#include "tests/support/sanitized_build.h"

namespace {

std::vector<PairColors> inPlayOrder(const Puzzle& puzzle) {
  std::vector<PairColors> pairs;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) pairs.push_back(puzzle.pairToPlay(i));
  return pairs;
}

void expectSameAnswers(AnswerSolver& solver, const Field& field,
                       const std::vector<PairColors>& pairs, int goal, RuleSet rules) {
  const Answers plain = findAnswersPlain(field, pairs, goal, rules);
  const Answers fast = solver.findAnswers(field, pairs, goal, rules);
  ASSERT_EQ(fast.count, plain.count)
      << fieldText(field) << " goal " << goal << (rules.realRules ? " real rules" : "");
  ASSERT_EQ(fast.list, plain.list) << fieldText(field);
  ASSERT_EQ(solver.countAnswers(field, pairs, goal, rules), plain.count) << fieldText(field);
}

// One chain field of a seeded search: its puzzles of 1 to 3 pairs, both rule sets on each. A
// case per field, so the slow brute-force twin spreads over the test processes.
struct ChainFieldCase {
  std::string name;
  unsigned seed;
  const char* colors;
  std::size_t field;
};

class ChainFieldTwin : public testing::TestWithParam<ChainFieldCase> {};

TEST_P(ChainFieldTwin, AgreesOnASampleOfPuzzles) {
  const ChainFieldCase& c = GetParam();
  const std::vector<Field> fields = chainFields(c.seed, c.colors);
  ASSERT_GT(fields.size(), c.field);
  const int goal = static_cast<int>(std::string(c.colors).size());
  AnswerSolver solver;
  int checked = 0;
  for (int turns = 1; turns <= 3; ++turns) {
    PuzzleGenerator generator;
    generator.sourceField = fields[c.field];
    generator.turnCount = turns;
    RandomSource random(c.seed);
    generatePuzzles(generator, random);
    // Every eighth puzzle keeps the run short; every twenty-fourth under the sanitizers, where
    // the brute-force twin is slowest.
    const std::size_t stride = SanitizedBuild ? 24 : 8;
    for (std::size_t k = 0; k < generator.puzzles.size(); k += stride) {
      const Puzzle& puzzle = generator.puzzles[k];
      for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
        ASSERT_NO_FATAL_FAILURE(
            expectSameAnswers(solver, puzzle.field, inPlayOrder(puzzle), goal, rules));
        // The stored answer is always one of them, whatever the rules.
        EXPECT_GE(solver.countPuzzleAnswers(puzzle, goal, rules), 1) << fieldText(puzzle.field);
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 6) << "every pair count gives at least one puzzle";
}

std::vector<ChainFieldCase> chainFieldCases() {
  std::vector<ChainFieldCase> cases;
  for (const auto& [seed, colors] : {std::pair{1u, "RGBY"}, {2u, "RRGB"}, {3u, "RGRB"}}) {
    for (std::size_t field = 0; field < 6; ++field) {
      cases.push_back({"Seed" + std::to_string(seed) + colors + "Field" + std::to_string(field),
                       seed, colors, field});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeded, ChainFieldTwin, testing::ValuesIn(chainFieldCases()), CaseName());

TEST(SolverTwin, AgreesOnRandomFieldsWithOjamaAndRandomPairs) {
  AnswerSolver solver;
  std::mt19937 random(23);
  std::uniform_int_distribution<int> color(Red, Yellow);
  std::uniform_int_distribution<int> goalOf(1, 3);
  int withAnswers = 0;
  for (int trial = 0; trial < 300; ++trial) {
    Field field = randomSettledField(random);
    // Keep it low enough to leave room to play.
    for (int column = 1; column <= FieldColumns; ++column) {
      for (int row = 8 + trial % 5; row <= FieldRows; ++row) field.at(column, row) = Empty;
    }
    const int pairCount = 1 + trial % 2;
    std::vector<PairColors> pairs;
    for (int i = 0; i < pairCount; ++i) {
      const CellCode first = color(random);
      pairs.push_back({first, trial % 4 == 0 ? first : color(random)});
    }
    const int goal = goalOf(random);
    for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
      expectSameAnswers(solver, field, pairs, goal, rules);
      withAnswers += solver.countAnswers(field, pairs, goal, rules) > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(withAnswers, 30);
}

// The last pair's first vanish takes one of its pieces; the other falls into the gap and may
// start the next step, from row 13 too, or only because an ojama went along; or the piece of
// the pair before that the red lands on makes the next step.
struct StayedPieceCase {
  const char* name;
  std::vector<std::string_view> field;
  std::vector<PairColors> pairs;
  int goal;
};

void PrintTo(const StayedPieceCase& c, std::ostream* out) {
  *out << c.name;
}

class StayedPiece : public testing::TestWithParam<StayedPieceCase> {};

TEST_P(StayedPiece, BothSolversAgreeAndFindTheChain) {
  const StayedPieceCase& c = GetParam();
  const Field field = picture(c.field);
  AnswerSolver solver;
  for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
    expectSameAnswers(solver, field, c.pairs, c.goal, rules);
  }
  EXPECT_GT(solver.countAnswers(field, c.pairs, c.goal), 0);
}

// Blues wait above a red group of three; the red of the pair takes the reds away.
const std::vector<std::string_view> bluesOverReds = {"BB....", "RR....", "BR...."};

// The same on a column 1 of height 11: the pair's blue lands in row 13 and falls.
const std::vector<std::string_view> bluesOverRedsHigh = {
    "RR....", "RB....", "BB....", "YY....", "BB....", "YY....",
    "BB....", "YY....", "BB....", "YY....", "BB....",
};

// An ojama on the reds: the blues meet only when it vanishes with them.
const std::vector<std::string_view> ojamaOnReds = {"B.....", "OB....", "RR....", "BR...."};

INSTANTIATE_TEST_SUITE_P(
    Chains, StayedPiece,
    testing::Values(
        StayedPieceCase{"FallsIntoTheGap", bluesOverReds, {{Red, Blue}}, 2},
        StayedPieceCase{"OneStepOnly", bluesOverReds, {{Red, Blue}}, 1},
        StayedPieceCase{"AfterAnotherPair", bluesOverReds, {{Yellow, Yellow}, {Red, Blue}}, 2},
        StayedPieceCase{"FromRowThirteen", bluesOverRedsHigh, {{Red, Blue}}, 2},
        StayedPieceCase{"OjamaGoesAlong", ojamaOnReds, {{Red, Blue}}, 2},
        StayedPieceCase{"PairBeforeMakesIt", bluesOverReds, {{Blue, Yellow}, {Red, Yellow}}, 2}),
    CaseName());

TEST(SolverTwin, AgreesOnFourPairPuzzles) {
  AnswerSolver solver;
  const std::vector<Field> fields = chainFields(1, "RGBY");
  PuzzleGenerator generator;
  generator.sourceField = fields[0];
  generator.turnCount = 4;
  RandomSource random(1);
  generatePuzzles(generator, random);
  ASSERT_FALSE(generator.puzzles.empty());
  const Puzzle& puzzle = generator.puzzles.front();
  expectSameAnswers(solver, puzzle.field, inPlayOrder(puzzle), 4, RuleSet{});
}

}  // namespace
