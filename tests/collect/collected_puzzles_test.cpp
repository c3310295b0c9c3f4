// Collecting puzzles: the answer counts are those of a single solver whatever the number of
// threads, and the collected list keeps what the settings ask for, in search order.

#include "collect/collected_puzzles.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "collect/threaded_answers.h"
#include "field/field_text.h"
#include "puzzlegen/puzzle_generator.h"
#include "puzzlegen/real_rule_puzzles.h"
#include "solver/answers.h"
#include "tests/support/step_colors.h"

namespace {

// What one collection run leaves for comparing runs: the kept puzzles, every chain field the
// search found, and the random source's next draw.
struct Collected {
  std::vector<CollectedPuzzle> puzzles;
  std::vector<Field> chainFields;
  int nextDraw = 0;
};

// Runs a chain-field search with the given step colours and seed, then collects puzzles from it;
// console output goes to a local stream that is dropped.
Collected collect(const char* colors, unsigned seed, CollectSettings settings,
                  bool varied = false) {
  ChainFieldGenerator search;
  std::ostringstream console;
  search.console = &console;
  search.varied = varied;
  setStepColors(search, colors);
  RandomSource random(seed);
  Collected result;
  // Chain fields and the next draw are read only after collecting, so both show the state
  // collectPuzzles leaves behind.
  result.puzzles = collectPuzzles(search, settings, random);
  result.chainFields = search.results;
  // One more draw after collecting: equal values from two runs mean the random source was left in
  // the same place.
  result.nextDraw = random.draw15();
  return result;
}

std::vector<Puzzle> puzzlesOf(const std::vector<CollectedPuzzle>& collected) {
  std::vector<Puzzle> puzzles;
  for (const CollectedPuzzle& found : collected) puzzles.push_back(found.puzzle);
  return puzzles;
}

TEST(AnswersOnThreads, CountLikeOneSolverForAnyNumberOfThreads) {
  const Collected all = collect("RGB", 2, {2, false, false, 1});
  const std::vector<Puzzle> puzzles = puzzlesOf(all.puzzles);
  ASSERT_GT(puzzles.size(), 100u);
  AnswerSolver solver;
  std::vector<std::int64_t> expected;
  // The expected counts come from one solver with a goal of 3, in list order, so the threaded
  // counts must keep the puzzles' order whatever the thread count.
  for (const Puzzle& puzzle : puzzles) expected.push_back(solver.countPuzzleAnswers(puzzle, 3));
  for (const unsigned threads : {1u, 2u, 3u, 8u}) {
    EXPECT_EQ(countAnswersOnThreads(puzzles, RuleSet{}, threads), expected)
        << threads << " threads";
  }
}

TEST(AnswersOnThreads, MorePuzzlesThanThreadsOrNone) {
  const Collected all = collect("RG", 1, {1, false, false, 1});
  ASSERT_GE(all.puzzles.size(), 3u);
  // Only three puzzles, so the 16 threads outnumber them.
  const std::vector<Puzzle> few = puzzlesOf({all.puzzles.begin(), all.puzzles.begin() + 3});
  AnswerSolver solver;
  const std::vector<std::int64_t> expected{solver.countPuzzleAnswers(few[0], 2),
                                           solver.countPuzzleAnswers(few[1], 2),
                                           solver.countPuzzleAnswers(few[2], 2)};
  EXPECT_EQ(countAnswersOnThreads(few, RuleSet{}, 16), expected);
  // An empty list of puzzles gives an empty list of counts.
  EXPECT_TRUE(countAnswersOnThreads({}, RuleSet{}, 4).empty());
}

TEST(CollectPuzzles, SameListAndDrawsForOneOrTwoThreads) {
  const Collected one = collect("RGB", 5, {2, false, false, 1});
  const Collected two = collect("RGB", 5, {2, false, false, 2});
  ASSERT_FALSE(one.puzzles.empty());
  ASSERT_EQ(one.puzzles.size(), two.puzzles.size());
  for (std::size_t i = 0; i < one.puzzles.size(); ++i) {
    EXPECT_EQ(one.puzzles[i].chainField, two.puzzles[i].chainField) << i;
    EXPECT_EQ(one.puzzles[i].puzzle, two.puzzles[i].puzzle) << i;
    EXPECT_EQ(one.puzzles[i].answers, two.puzzles[i].answers) << i;
  }
  // Equal next draws show that two threads take the same draws as one.
  EXPECT_EQ(one.nextDraw, two.nextDraw);
}

TEST(CollectPuzzles, PuzzlesComeInTheOrderOfTheirChainFields) {
  const Collected all = collect("RGB", 3, {2, false, false, 2});
  ASSERT_FALSE(all.puzzles.empty());
  std::size_t field = 0;
  for (const CollectedPuzzle& found : all.puzzles) {
    while (field < all.chainFields.size() && all.chainFields[field] != found.chainField) ++field;
    ASSERT_LT(field, all.chainFields.size()) << "out of order: " << fieldText(found.chainField);
    EXPECT_GE(found.answers, 1) << "a puzzle lifted from a chain field has its own answer";
  }
}

TEST(CollectPuzzles, UniqueKeepsExactlyTheOneAnswerPuzzlesInOrder) {
  const Collected all = collect("RGB", 3, {2, false, false, 2});
  // Same seed and settings with only the second setting turned on, so the expected list is the
  // full run's one-answer puzzles in their order.
  const Collected unique = collect("RGB", 3, {2, true, false, 2});
  std::vector<Puzzle> expected;
  for (const CollectedPuzzle& found : all.puzzles) {
    if (found.answers == 1) expected.push_back(found.puzzle);
  }
  ASSERT_FALSE(expected.empty());
  // The full run must hold puzzles with other counts too, or the filter would go untested.
  ASSERT_LT(expected.size(), all.puzzles.size());
  EXPECT_EQ(puzzlesOf(unique.puzzles), expected);
}

TEST(CollectPuzzles, RealRulesGivePlayableFieldsAndAnswers) {
  const Collected real = collect("RGBYR", 4, {2, false, true, 2});
  ASSERT_FALSE(real.puzzles.empty());
  for (const CollectedPuzzle& found : real.puzzles) {
    EXPECT_TRUE(answerObeysRealRules(found.puzzle)) << fieldText(found.puzzle.field);
    EXPECT_EQ(found.chainField.cellAt(3, 12), Empty);
    // The stored count must match a fresh count with a goal of 5 under the real rules.
    EXPECT_EQ(found.answers, AnswerSolver().countPuzzleAnswers(found.puzzle, 5, RuleSet{true}))
        << fieldText(found.puzzle.field);
  }
}

// The varied search's one-answer puzzles as collect makes them before leaving any out: the
// search, then each field's puzzles with the same draws, kept when they have one answer.
std::vector<Puzzle> variedOneAnswerPuzzles(const char* colors, unsigned seed, int turns) {
  // Repeats collect's steps by hand with the same draws in the same order: the search, then the
  // lifting of each field; the comparison below depends on that order.
  ChainFieldGenerator search;
  std::ostringstream console;
  search.console = &console;
  search.varied = true;
  setStepColors(search, colors);
  RandomSource random(seed);
  generateChainFields(search, random);
  PuzzleGenerator generator;
  generator.turnCount = turns;
  std::vector<Puzzle> oneAnswer;
  AnswerSolver solver;
  for (const Field& field : search.results) {
    generator.sourceField = field;
    generatePuzzles(generator, random);
    for (const Puzzle& puzzle : generator.puzzles) {
      // Only puzzles with exactly one answer at the search's chain count are kept, before any
      // repeated start field is dropped.
      if (solver.countPuzzleAnswers(puzzle, search.chainCount) == 1) oneAnswer.push_back(puzzle);
    }
  }
  return oneAnswer;
}

TEST(CollectPuzzles, VariedUsesEachStartFieldOnceKeepingTheFirst) {
  const std::vector<Puzzle> before = variedOneAnswerPuzzles("RGB", 3, 2);
  std::vector<Puzzle> expected;
  std::set<std::string> starts;
  for (const Puzzle& puzzle : before) {
    // insert's second is true only the first time a field text is seen, so the first puzzle on
    // each start field is kept.
    if (starts.insert(fieldText(puzzle.field)).second) expected.push_back(puzzle);
  }
  // Without a repeated start field this test would not exercise the dropping.
  ASSERT_LT(expected.size(), before.size()) << "the setting has to repeat a start field";
  for (const unsigned threads : {1u, 2u}) {
    const Collected varied = collect("RGB", 3, {2, true, false, threads}, true);
    EXPECT_EQ(puzzlesOf(varied.puzzles), expected) << threads << " threads";
  }
}

}  // namespace
