// What a solve reports of its progress, and that a field without room for the pairs ends the
// search at once: the count of positions searched is what the reports say.

#include <gtest/gtest.h>

#include <vector>

#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "solver/answers.h"
#include "tests/support/case_names.h"
#include "tests/support/sample_fields.h"

namespace {

// Every report a solver gives, kept.
struct Reports {
  std::vector<SolveProgress> list;
  void listenTo(AnswerSolver& solver, std::int64_t interval) {
    solver.reportProgress([this](const SolveProgress& progress) { list.push_back(progress); },
                          interval);
  }
};

// A 4-pair puzzle of a chain field of 4 steps.
Puzzle fourPairPuzzle() {
  PuzzleGenerator generator;
  generator.sourceField = chainFields(1, "RGBY").at(0);
  generator.turnCount = 4;
  RandomSource random(1);
  generatePuzzles(generator, random);
  return generator.puzzles.at(0);
}

// Checks the reports of one solve: every `interval` positions, then the total.
void expectReportsOfOneSolve(const std::vector<SolveProgress>& reports, std::int64_t interval) {
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
    EXPECT_FALSE(reports[i].finished) << "report " << i;
    EXPECT_EQ(reports[i].positions, interval * static_cast<std::int64_t>(i + 1)) << "report " << i;
  }
  const SolveProgress& last = reports.back();
  EXPECT_TRUE(last.finished);
  const std::int64_t reported = interval * static_cast<std::int64_t>(reports.size() - 1);
  EXPECT_GE(last.positions, reported);
  EXPECT_LT(last.positions, reported + interval);
}

TEST(SolveProgress, IsReportedAsThePositionsGrowAndAtTheEnd) {
  const Puzzle puzzle = fourPairPuzzle();
  const std::int64_t answers = AnswerSolver().countPuzzleAnswers(puzzle, 4);
  ASSERT_GT(answers, 0);

  AnswerSolver solver;
  Reports counting;
  counting.listenTo(solver, 100);
  EXPECT_EQ(solver.countPuzzleAnswers(puzzle, 4), answers);
  EXPECT_GE(counting.list.size(), 4u);
  expectReportsOfOneSolve(counting.list, 100);

  // Listing searches again what counting took from the memo: at least as many positions.
  Reports listing;
  listing.listenTo(solver, 1000);
  std::vector<PairColors> pairs;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) pairs.push_back(puzzle.pairToPlay(i));
  EXPECT_EQ(solver.findAnswers(puzzle.field, pairs, 4).count, answers);
  expectReportsOfOneSolve(listing.list, 1000);
  EXPECT_GE(listing.list.back().positions, counting.list.back().positions);

  // No report once the listener is taken away.
  const std::size_t reported = listing.list.size();
  solver.reportProgress({});
  EXPECT_EQ(solver.countPuzzleAnswers(puzzle, 4), answers);
  EXPECT_EQ(listing.list.size(), reported);
}

TEST(SolveProgress, RefusedInputEndsWithNoPosition) {
  AnswerSolver solver;
  Reports reports;
  reports.listenTo(solver, 1);
  EXPECT_EQ(solver.countAnswers(Field{}, std::vector<PairColors>{{Red, Ojama}}, 1), 0);
  ASSERT_EQ(reports.list.size(), 1u);
  EXPECT_TRUE(reports.list[0].finished);
  EXPECT_EQ(reports.list[0].positions, 0);
}

// Fields with less room than the pairs need: the solve ends on the start position.
struct NoRoomCase {
  const char* name;
  int freeInRowThirteen;  // rows 1-12 are full, without a group
  int pairCount;
  RuleSet rules;
};

void PrintTo(const NoRoomCase& c, std::ostream* out) {
  *out << c.name;
}

class NoRoom : public testing::TestWithParam<NoRoomCase> {};

TEST_P(NoRoom, EndsOnTheStartPositionWithNoAnswer) {
  const NoRoomCase& c = GetParam();
  Field field = fullField();
  for (int column = c.freeInRowThirteen + 1; column <= FieldColumns; ++column) {
    field.at(column, FieldRows) = Blue;
  }
  const std::vector<PairColors> pairs(c.pairCount, PairColors{Red, Green});
  AnswerSolver solver;
  Reports reports;
  reports.listenTo(solver, 1);
  EXPECT_EQ(solver.countAnswers(field, pairs, 1, c.rules), 0);
  ASSERT_FALSE(reports.list.empty());
  EXPECT_EQ(reports.list.back().positions, 1);
  EXPECT_TRUE(solver.findAnswers(field, pairs, 1, c.rules).list.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NoRoom,
    testing::Values(NoRoomCase{"FullFieldOnePair", 0, 1, RuleSet{}},
                    NoRoomCase{"FullFieldTwelvePairs", 0, 12, RuleSet{}},
                    NoRoomCase{"FullFieldTwoPairsRealRules", 0, 2, RuleSet{true}},
                    NoRoomCase{"OneFreeCellTwoPairs", 1, 2, RuleSet{}},
                    // Three pairs fit in row 13, side by side: the fourth of eight never does.
                    NoRoomCase{"RoomForThreeOfEightPairs", 6, 8, RuleSet{}}),
    CaseName());

}  // namespace
