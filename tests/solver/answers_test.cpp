// Hand-made puzzles whose answers are known, solved by the fast solver and its plain twin;
// every listed answer is played through to check what the player would see.

#include "solver/answers.h"

#include <gtest/gtest.h>

#include "rules/turn.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Reds in column 1 rows 1-3; greens in (2, 1), (2, 2), (3, 1), covered by blues.
const std::vector<std::string_view> redsAndGreens = {
    "RB....",
    "RGB...",
    "RGG...",
};

// Column 1 full of blue and yellow, column 2 red up to row 3, column 3 full again.
const std::vector<std::string_view> redsBetweenFullColumns = {
    "B.Y...", "Y.B...", "B.Y...", "Y.B...", "B.Y...", "Y.B...", "B.Y...",
    "Y.B...", "B.Y...", "Y.B...", "BRY...", "YRB...", "BRY...",
};

// Reds in column 1 rows 1-3 beside a column 2 of height 12.
const std::vector<std::string_view> redsBesideATower = {
    "......", ".B....", ".Y....", ".B....", ".Y....", ".B....", ".Y....",
    ".B....", ".Y....", ".B....", "RY....", "RB....", "RY....",
};

// Column 3 at height 11; reds in column 4 rows 1-3.
const std::vector<std::string_view> redsBesideColumnThree = {
    "......", "......", "..B...", "..Y...", "..B...", "..Y...", "..B...",
    "..Y...", "..B...", "..Y...", "..BR..", "..YR..", "..BR..",
};

// Reds in column 1 rows 1-3 beside a full column 2.
const std::vector<std::string_view> redsBesideAFullColumn = {
    ".B....", ".Y....", ".B....", ".Y....", ".B....", ".Y....", ".B....",
    ".Y....", ".B....", ".Y....", "RB....", "RY....", "RB....",
};

struct PuzzleCase {
  const char* name;
  std::vector<std::string_view> field;
  std::vector<PairColors> pairs;
  int goal;
  RuleSet rules;
  std::vector<Answer> answers;  // all of them, in the listed order
};

void PrintTo(const PuzzleCase& c, std::ostream* out) {
  *out << c.name;
}

class KnownAnswers : public testing::TestWithParam<PuzzleCase> {};

TEST_P(KnownAnswers, AreFoundByBothSolversAndPlayToTheGoal) {
  const PuzzleCase& c = GetParam();
  const Field start = picture(c.field);
  const Answers fast = findAnswers(start, c.pairs, c.goal, c.rules);
  EXPECT_EQ(fast.count, static_cast<std::int64_t>(c.answers.size()));
  EXPECT_EQ(fast.list, c.answers);
  EXPECT_EQ(countAnswers(start, c.pairs, c.goal, c.rules), fast.count);
  const Answers plain = findAnswersPlain(start, c.pairs, c.goal, c.rules);
  EXPECT_EQ(plain.list, c.answers);
  for (const Answer& answer : fast.list) {
    Field field = start;
    for (std::size_t i = 0; i < answer.size(); ++i) {
      const TurnResult turn = playTurn(field, answer[i], c.pairs[i], c.rules);
      ASSERT_TRUE(turn.played);
      EXPECT_FALSE(turn.lost);
      EXPECT_EQ(turn.chainLength(), i + 1 == answer.size() ? c.goal : 0);
    }
  }
}

constexpr RuleSet today{};
constexpr RuleSet real{true};

INSTANTIATE_TEST_SUITE_P(
    Puzzles, KnownAnswers,
    testing::Values(
        // Only red on top of column 1 with green above it makes the green fall into place.
        PuzzleCase{"OneAnswer", redsAndGreens, {{Red, Green}}, 2, today, {{{1, 2}}}},
        // Red-red upright on column 1, either way up, is one answer.
        PuzzleCase{"OneColourPairCountedOnce",
                   {".G....", "RB....", "RG...."},
                   {{Red, Red}},
                   1,
                   today,
                   {{{1, 0}}}},
        // The reds can only vanish by the first pair: too early, so no answer.
        PuzzleCase{"EarlyVanishSpoilsIt",
                   redsBesideAFullColumn,
                   {{Red, Red}, {Green, Green}},
                   1,
                   today,
                   {}},
        // The other order works wherever the greens leave column 1 free.
        PuzzleCase{"GreensFirstLeaveRoom",
                   redsBesideAFullColumn,
                   {{Green, Green}, {Red, Red}},
                   1,
                   today,
                   {{{3, 0}, {1, 0}},
                    {{3, 1}, {1, 0}},
                    {{4, 0}, {1, 0}},
                    {{4, 1}, {1, 0}},
                    {{5, 0}, {1, 0}},
                    {{5, 1}, {1, 0}},
                    {{6, 0}, {1, 0}}}},
        // Green above red upright in column 2; the same red from column 1 would put green in
        // row 14.
        PuzzleCase{
            "PastRowThirteenRefused", redsBetweenFullColumns, {{Green, Red}}, 1, today, {{{2, 0}}}},
        PuzzleCase{"TodayATowerIsNoObstacle",
                   redsBesideATower,
                   {{Red, Green}},
                   1,
                   today,
                   {{{1, 1}}, {{1, 2}}}},
        PuzzleCase{
            "RealRulesCannotPassHeightTwelve", redsBesideATower, {{Red, Green}}, 1, real, {}},
        PuzzleCase{"TodayColumnThreeMayFill",
                   redsBesideColumnThree,
                   {{Red, Green}},
                   1,
                   today,
                   {{{4, 1}}, {{4, 2}}, {{4, 3}}, {{5, 0}}, {{5, 1}}, {{5, 2}}, {{5, 3}}}},
        // Green into column 3, row 12 loses.
        PuzzleCase{"RealRulesLoseAtColumnThreeRowTwelve",
                   redsBesideColumnThree,
                   {{Red, Green}},
                   1,
                   real,
                   {{{4, 1}}, {{4, 2}}, {{5, 0}}, {{5, 1}}, {{5, 2}}, {{5, 3}}}}),
    CaseName());

TEST(Answers, OjamaBesideTheChainVanishesWithItAndDoesNotGroup) {
  // The ojama beside the reds goes with them, so the greens above it fall onto the others.
  const Field start = picture({"RG....", "RO....", "RGG..."});
  const std::vector<PairColors> pairs = {{Red, Green}};
  const Answers answers = findAnswers(start, pairs, 2);
  EXPECT_EQ(answers.list, findAnswersPlain(start, pairs, 2).list);
  EXPECT_EQ(answers.list, (std::vector<Answer>{{{1, 1}}, {{1, 2}}}));
  // Four ojama side by side never vanish: nothing to fire.
  const Field ojama = picture({"OO....", "OO...."});
  EXPECT_EQ(countAnswers(ojama, std::vector<PairColors>{{Red, Red}}, 1), 0);
}

TEST(AnswerInputError, RefusesWhatCannotBeSolvedAndTheSolversAnswerNothing) {
  const Field start = picture(redsAndGreens);
  Field unknownCode = start;
  unknownCode.at(6, 1) = 5;
  struct Case {
    const char* what;
    Field field;
    std::vector<PairColors> pairs;
    int goal;
  };
  const Case cases[] = {
      {"no pairs", start, {}, 1},
      {"thirteen pairs", start, std::vector<PairColors>(13, {Red, Green}), 1},
      {"an ojama pair", start, {{Red, Green}, {Ojama, Red}}, 1},
      {"an empty piece", start, {{Empty, Red}}, 1},
      {"a code that is no piece", unknownCode, {{Red, Green}}, 2},
      {"no goal", start, {{Red, Green}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NE(answerInputError(c.field, c.pairs, c.goal), "") << c.what;
    EXPECT_EQ(countAnswers(c.field, c.pairs, c.goal), 0) << c.what;
    EXPECT_TRUE(findAnswersPlain(c.field, c.pairs, c.goal).list.empty()) << c.what;
  }
  EXPECT_EQ(answerInputError(start, std::vector<PairColors>{{Red, Green}}, 2), "");
}

}  // namespace
