// How many pairs fit on a field, against dropping pairs one after the other in every way; and
// the solver, which stops where they do not fit, against its plain twin on nearly full fields.

#include "solver/pairs_that_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "field/field_text.h"
#include "field/groups.h"
#include "field/pair_landing.h"
#include "rules/placements.h"
#include "solver/answers.h"

namespace {

using Heights = std::array<int, FieldColumns>;

Heights heightsOf(const Field& field) {
  Heights heights{};
  for (int column = 1; column <= FieldColumns; ++column) {
    heights[column - 1] = columnHeight(field, column);
  }
  return heights;
}

// The most pairs that can be dropped one after the other, nothing vanishing: every legal
// placement tried at every step (fields with the same heights answer alike).
int mostPairsDropped(const Field& field, RuleSet rules, std::map<Heights, int>& known) {
  const Heights heights = heightsOf(field);
  if (const auto found = known.find(heights); found != known.end()) return found->second;
  int most = 0;
  for (const PairPlacement placement : legalPlacements(field, {Red, Green}, rules)) {
    Field dropped = field;
    dropPair(dropped, placement, {Red, Green});
    most = std::max(most, 1 + mostPairsDropped(dropped, rules, known));
  }
  known[heights] = most;
  return most;
}

// A settled field with about `free` empty cells, its pieces of four colours and ojama placed
// so that no group of four forms.
Field nearlyFullField(std::mt19937& random, int free) {
  std::uniform_int_distribution<int> columnOf(1, FieldColumns);
  std::array<int, FieldColumns> heights;
  heights.fill(FieldRows);
  for (int i = 0; i < free; ++i) {
    const int column = columnOf(random);
    if (heights[column - 1] > 0) --heights[column - 1];
  }
  std::uniform_int_distribution<int> codeOf(0, 4);
  constexpr std::array<CellCode, 5> codes = {Red, Green, Blue, Yellow, Ojama};
  Field field;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row <= heights[column - 1]; ++row) {
      for (int attempt = 0;; ++attempt) {
        field.at(column, row) = attempt < 8 ? codes[codeOf(random)] : Ojama;
        if (!hasGroupOfFour(field)) break;
      }
    }
  }
  return field;
}

TEST(PairsThatFit, AreAsManyAsCanBeDroppedOneAfterTheOther) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 200; ++trial) {
    const Field field = nearlyFullField(random, 2 + trial % 14);
    const Heights heights = heightsOf(field);
    std::map<Heights, int> known;
    const int today = mostPairsDropped(field, RuleSet{}, known);
    EXPECT_EQ(pairsThatFit(heights, false), today) << fieldText(field);
    // Under the real rules the count may be high (the loss in column 3 and the columns shut off
    // later are not counted), never low.
    known.clear();
    EXPECT_GE(pairsThatFit(heights, true), mostPairsDropped(field, RuleSet{true}, known))
        << fieldText(field) << " real rules";
  }
}

TEST(PairsThatFit, SolverAgreesWithThePlainTwinOnNearlyFullFields) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> colorOf(Red, Yellow);
  AnswerSolver solver;
  int withAnswers = 0;
  for (int trial = 0; trial < 120; ++trial) {
    const Field field = nearlyFullField(random, 4 + trial % 7);
    std::vector<PairColors> pairs(1 + trial % 4);
    for (PairColors& pair : pairs) pair = {colorOf(random), colorOf(random)};
    for (const RuleSet rules : {RuleSet{}, RuleSet{true}}) {
      const Answers plain = findAnswersPlain(field, pairs, 1, rules);
      ASSERT_EQ(solver.findAnswers(field, pairs, 1, rules).list, plain.list)
          << fieldText(field) << " pairs " << pairs.size() << (rules.realRules ? " real" : "");
      withAnswers += plain.count > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(withAnswers, 20);
}

}  // namespace
