// The effort figure: puzzles worked out by hand, the grade and text of a figure, and the walk on
// bit boards against its plain twin on generated puzzles and random fields, under both rule sets.

#include "solver/effort.h"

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

struct HandCase {
  const char* name;
  std::vector<std::string_view> field;
  std::vector<PairColors> pairs;
  std::vector<PairPlacement> answer;
  int goal;
  bool realRules;
  std::int64_t answers;  // the puzzle's answer count for the goal
  Effort effort;
};

void PrintTo(const HandCase& c, std::ostream* out) {
  *out << c.name;
}

class HandWorked : public testing::TestWithParam<HandCase> {};

TEST_P(HandWorked, BothWalksGiveTheFigureWorkedOutByHand) {
  const HandCase& c = GetParam();
  const Field field = picture(c.field);
  const RuleSet rules{c.realRules};
  const Answers answers = findAnswers(field, c.pairs, c.goal, rules);
  ASSERT_EQ(answers.count, c.answers);
  ASSERT_NE(std::find(answers.list.begin(), answers.list.end(), c.answer), answers.list.end())
      << "the hand's answer is one";
  EXPECT_EQ(answerEffort(field, c.pairs, c.answer, rules), c.effort);
  EXPECT_EQ(answerEffortPlain(field, c.pairs, c.answer, rules), c.effort);
}

// Reds wait in column 1 rows 4-6 under a yellow; the yellow falls onto three yellows when they
// vanish. A red fires them only from (2,4), which only the answer reaches: the red on top of a
// green in column 2. Nothing else fires, so nothing is tried before the answer: E = 1.
const std::vector<std::string_view> yellowsUnderReds = {
    "Y.....", "R.....", "R.....", "R.....", "Y.....", "YB....", "YG....",
};

// The same with three reds at the right, which any red landing at (4,1), (5,2) or (6,3) fires
// for one step only. The answer scores 10 + 1 (its red touches a red; its green, at (2,3),
// touches none). The other firing drops, each with L = 1:
//   red (4,1), green (3,1) beside it, touching the green (2,1):  10 + 2 > 11   weight 1
//   red (4,1), green above (4,2) or beside (5,2)                 10 + 1 = 11   weight 1/2 each
//   red (5,2), green above (5,3), beside (4,1) or (6,3)          10 + 1        weight 1/2 each
//   red (6,3), green above (6,4) or beside (5,2)                 10 + 1        weight 1/2 each
// (a red on top of the green in columns 4-6 lands on no red). E = 1 + 1 + 7/2 = 5.5.
const std::vector<std::string_view> yellowsUnderRedsAndRedsRight = {
    "Y.....", "R.....", "R.....", "R.....", "Y.....", "YB...R", "YG..RR",
};

// Columns 2 and 5 twelve high (greens and blues only) leave the real rules columns 3 and 4: six
// placements of a pair of two colours, three of a pair of one. A red in (3,1), a yellow in
// (4,1); red-yellow, then red-red, for one step. The figure is that of one of its five
// answers: red below yellow in column 3, then red-red upright in column 4 (onto the reds at
// (3,1), (3,2) through (4,2)); it scores t = 1 (the red on the red). The other placements of the
// first pair, t, and the red-red drops that fire after them (upright 3, upright 4, side by side):
//   yellow below red in column 3        t 0   none                    weight 0
//   yellow below red in column 4        t 1   upright 3               1/2 x 1
//   red below yellow in column 4        t 0   upright 3               weight 0
//   red in 3, yellow in 4 side by side  t 2   upright 3, side by side 1 x 2
//   red in 4, yellow in 3 side by side  t 0   none                    weight 0
// The last pair's other drops (upright in column 3, side by side) fire nothing. E = 1 + 1/2 + 2.
const std::vector<std::string_view> twoColumnsReached = {
    ".B..G.", ".G..B.", ".B..G.", ".G..B.", ".B..G.", ".G..B.",
    ".B..G.", ".G..B.", ".B..G.", ".G..B.", ".B..G.", ".GRYB.",
};

INSTANTIATE_TEST_SUITE_P(Puzzles, HandWorked,
                         testing::Values(HandCase{"OnlyTheAnswerFires",
                                                  yellowsUnderReds,
                                                  {{Red, Green}},
                                                  {{2, 0}},
                                                  2,
                                                  false,
                                                  1,
                                                  Effort{2}},
                                         HandCase{"FiringDropsAboveAndLevelWithTheAnswer",
                                                  yellowsUnderRedsAndRedsRight,
                                                  {{Red, Green}},
                                                  {{2, 0}},
                                                  2,
                                                  false,
                                                  1,
                                                  Effort{11}},
                                         HandCase{"TriesBelowTheFirstPairUnderTheRealRules",
                                                  twoColumnsReached,
                                                  {{Red, Yellow}, {Red, Red}},
                                                  {{3, 2}, {4, 0}},
                                                  1,
                                                  true,
                                                  5,
                                                  Effort{7}}),
                         CaseName());

TEST(EffortFigure, GradeAndTextAtTheBounds) {
  struct Row {
    std::int64_t halves;
    int grade;
    const char* text;
  };
  for (const Row& row : {Row{2, 1, "1"}, Row{19, 1, "9.5"}, Row{20, 2, "10"}, Row{41, 2, "20.5"},
                         Row{199, 2, "99.5"}, Row{200, 3, "100"}, Row{1999, 3, "999.5"},
                         Row{2000, 4, "1000"}, Row{3040, 4, "1520"}}) {
    EXPECT_EQ(effortGrade(Effort{row.halves}), row.grade) << row.text;
    EXPECT_EQ(effortText(Effort{row.halves}), row.text);
    EXPECT_EQ(effortFromText(row.text), Effort{row.halves});
  }
  for (const char* bad : {"", "0", "0.5", "-3", "+3", "03", "1.0", "1.50", ".5", "3.", "1e3", "x",
                          " 3", "99999999999999999999"}) {
    EXPECT_EQ(effortFromText(bad), std::nullopt) << "'" << bad << "'";
  }
}

void expectSameEffort(const Field& field, const std::vector<PairColors>& pairs,
                      const Answer& answer, RuleSet rules) {
  ASSERT_EQ(answerEffort(field, pairs, answer, rules),
            answerEffortPlain(field, pairs, answer, rules))
      << fieldText(field) << (rules.realRules ? " real rules" : "");
}

// Every answer of a sample of the puzzles of seeded chain fields, 1 to 3 pairs: the figure a
// one-answer puzzle would have with that answer.
class ChainFieldEffortTwin : public testing::TestWithParam<unsigned> {};

TEST_P(ChainFieldEffortTwin, AgreesOnEveryAnswerOfASample) {
  const unsigned seed = GetParam();
  const char* colors = seed % 2 == 0 ? "RGBY" : "RRGB";
  const std::vector<Field> fields = chainFields(seed, colors);
  ASSERT_GE(fields.size(), 4u);
  AnswerSolver solver;
  int checked = 0;
  for (std::size_t f = 0; f < 4; ++f) {
    for (int turns = 1; turns <= 3; ++turns) {
      PuzzleGenerator generator;
      generator.sourceField = fields[f];
      generator.turnCount = turns;
      RandomSource random(seed);
      generatePuzzles(generator, random);
      const std::size_t stride = SanitizedBuild ? 30 : 10;
      for (std::size_t k = 0; k < generator.puzzles.size(); k += stride) {
        const Puzzle& puzzle = generator.puzzles[k];
        const std::vector<PairColors> pairs = inPlayOrder(puzzle);
        for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
          const Answers answers = solver.findAnswers(puzzle.field, pairs, 4, rules);
          for (std::size_t a = 0; a < answers.list.size(); a += 3) {
            ASSERT_NO_FATAL_FAILURE(expectSameEffort(puzzle.field, pairs, answers.list[a], rules));
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GE(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeded, ChainFieldEffortTwin, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// Random low fields with ojama and random pairs, one to three of them, a pair of one colour
// every third puzzle: the figure of every answer of the first chain length that has one.
TEST(EffortTwin, AgreesOnRandomFieldsWithOjama) {
  AnswerSolver solver;
  std::mt19937 random(41);
  std::uniform_int_distribution<int> color(Red, Yellow);
  int checked = 0;
  for (int trial = 0; trial < 240; ++trial) {
    Field field = randomSettledField(random);
    for (int column = 1; column <= FieldColumns; ++column) {
      for (int row = 6 + trial % 6; row <= FieldRows; ++row) field.at(column, row) = Empty;
    }
    const int pairCount = 1 + trial % 3;
    std::vector<PairColors> pairs;
    for (int i = 0; i < pairCount; ++i) {
      const CellCode first = color(random);
      pairs.push_back({first, trial % 3 == 0 ? first : color(random)});
    }
    for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
      for (int goal = 1; goal <= 3; ++goal) {
        const Answers answers = solver.findAnswers(field, pairs, goal, rules);
        if (answers.list.empty()) continue;
        ASSERT_NO_FATAL_FAILURE(expectSameEffort(field, pairs, answers.list.front(), rules));
        ASSERT_NO_FATAL_FAILURE(expectSameEffort(field, pairs, answers.list.back(), rules));
        ++checked;
        break;
      }
    }
  }
  EXPECT_GE(checked, 100);
}

// Four pairs, where the walk remembers positions: a few puzzles of one field.
TEST(EffortTwin, AgreesOnFourPairPuzzles) {
  AnswerSolver solver;
  const std::vector<Field> fields = chainFields(1, "RGBY");
  PuzzleGenerator generator;
  generator.sourceField = fields[0];
  generator.turnCount = 4;
  RandomSource random(1);
  generatePuzzles(generator, random);
  ASSERT_FALSE(generator.puzzles.empty());
  const std::size_t most = SanitizedBuild ? 1 : 3;
  for (std::size_t k = 0; k < generator.puzzles.size() && k < most; ++k) {
    const Puzzle& puzzle = generator.puzzles[k];
    const std::vector<PairColors> pairs = inPlayOrder(puzzle);
    const Answers answers = solver.findAnswers(puzzle.field, pairs, 4, RuleSet{});
    ASSERT_FALSE(answers.list.empty());
    expectSameEffort(puzzle.field, pairs, answers.list.front(), RuleSet{});
  }
}

// The figure and grade of a puzzle go with exactly one answer: none for a puzzle with several,
// and the one answer's figure for a puzzle with one.
TEST(PuzzleGrade, OnlyForAOneAnswerPuzzle) {
  Puzzle one;
  one.field = picture(yellowsUnderRedsAndRedsRight);
  // Lifting order: the stored answer rebuilds the chain field.
  one.colors = {PairColors{Red, Green}};
  one.placements = {PairPlacement{2, 0}};
  AnswerSolver solver;
  EXPECT_EQ(puzzleEffort(one, RuleSet{}, solver), Effort{11});
  EXPECT_EQ(puzzleGrade(one), 1);

  Puzzle several;
  several.field = picture(twoColumnsReached);
  several.colors = {PairColors{Red, Red}, PairColors{Red, Yellow}};
  several.placements = {PairPlacement{4, 0}, PairPlacement{3, 2}};
  EXPECT_EQ(puzzleEffort(several, RuleSet{true}, solver), std::nullopt);
  EXPECT_EQ(puzzleGrade(several, RuleSet{true}), std::nullopt);
}

}  // namespace
