// Playing a puzzle as a player would: steer, drop, watch the chain on a clock handed in, and
// read the result; take back, restart, and watch the answers being played.

#include "play/play_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "rules/turn.h"
#include "solver/answers.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Start is the clock at the first drop. Long is added after each drop so that advance always sees
// a finished chain.
constexpr int Start = 1000;
constexpr int Long = 60000;  // more than any chain here takes

// Reds at the bottom of column 1 wait for two more; the green above them then falls next to
// three greens. A red pair stood in column 2 fires two steps.
Field waitingField() {
  // A red pair stood in column 2 lands on the green at row 1, so the reds at (1,1), (1,2), (2,2)
  // and (2,3) join. When they vanish, the green falls from row 3 to row 1 of column 1, and row 1
  // becomes four greens.
  return picture({
      "G.....",
      "R.....",
      "RGGG..",
  });
}

// Blue pair first (out of the way), then the red pair; goal 2.
PlayPuzzle twoPairPuzzle() {
  // The pairs are in play order, the goal is 2 and the rules are left at their default.
  return {waitingField(), {{Blue, Blue}, {Red, Red}}, 2, {}};
}

class SessionTest : public ::testing::Test {
 protected:
  // Presses the letters: L / R move, X / Z turn, D drops and lets the clock run until settled.
  // True when some advance reported the result.
  bool play(const std::string& keys) {
    bool decided = false;
    for (char key : keys) {
      switch (key) {
        case 'L':
          session.moveLeft();
          break;
        case 'R':
          session.moveRight();
          break;
        case 'X':
          session.turnClockwise();
          break;
        case 'Z':
          session.turnCounterClockwise();
          break;
        case 'D':
          // The clock jumps by Long before advance, so the chain is already over when it is
          // checked.
          session.drop(now);
          now += Long;
          // advance is written first so that it runs on every drop even once decided is true.
          // Letters the switch does not name are ignored.
          decided = session.advance(now) || decided;
          break;
      }
    }
    return decided;
  }

  // Each test gets a fresh session on twoPairPuzzle and a clock at Start.
  PlaySession session{twoPairPuzzle()};
  int now = Start;
};

struct OutcomeCase {
  std::string name;
  std::string keys;
  PlayResult result;
  int longestChain;
};

class OutcomeTest : public SessionTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, TheLastPairDecidesTheResult) {
  const OutcomeCase& c = GetParam();
  EXPECT_TRUE(play(c.keys));
  EXPECT_EQ(session.result(), c.result);
  EXPECT_EQ(session.longestChain(), c.longestChain);
  EXPECT_FALSE(session.hasCurrentPair());
}

// A new pair starts upright in column 3, so RRR sends the blue pair to column 6. L then puts red
// in column 2 for the two-step chain, and LX lays it over columns 2 and 3 on row 2, still touching
// the reds. In column 3 the reds stay apart, and lying over columns 1 and 2 puts one red at (1,4)
// above the green, so only three reds join. LLL stops at the wall, Z pushes the pair to column 2,
// and X stands it up again.
INSTANTIATE_TEST_SUITE_P(
    TwoPairs, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"RedStoodInColumnTwoClears", "RRRDLD", PlayResult::Cleared, 2},
        OutcomeCase{"RedLaidAcrossTwoAndThreeClears", "RRRDLXD", PlayResult::Cleared, 2},
        OutcomeCase{"RedInColumnThreeFails", "RRRDD", PlayResult::Failed, 0},
        OutcomeCase{"RedAcrossOneAndTwoFails", "RRRDLLXD", PlayResult::Failed, 0},
        OutcomeCase{"PushedOffTheWallAndTurnedBackClears", "RRRDLLLZXD", PlayResult::Cleared, 2}),
    CaseName{});

TEST_F(SessionTest, TheResultIsToldOnceAndNotBeforeTheLastPair) {
  EXPECT_FALSE(play("RRRD"));
  EXPECT_EQ(session.result(), PlayResult::Playing);
  EXPECT_TRUE(play("LD"));
  // Once the result has been told, a further advance returns false and the result stays as it is.
  EXPECT_FALSE(session.advance(now + Long));
  EXPECT_EQ(session.result(), PlayResult::Cleared);
}

TEST_F(SessionTest, TheChainIsShownStepByStepAndInputWaitsForIt) {
  play("RRRD");
  session.moveLeft();
  session.drop(now);
  const FallingPair pair = session.currentPair();
  // One millisecond before LandedMilliseconds the first step has not begun.
  session.advance(now + LandedMilliseconds - 1);
  EXPECT_EQ(session.chainCount(), 0);
  EXPECT_FALSE(session.settled());
  session.advance(now + LandedMilliseconds);
  EXPECT_EQ(session.chainCount(), 1);
  EXPECT_EQ(session.flashingCells().size(), 4u);
  // Steering and taking back while the chain runs change nothing: the pair stays as it was after
  // the drop, and both drops still count.
  session.moveRight();
  session.takeBack();
  EXPECT_EQ(session.currentPair(), pair);
  EXPECT_EQ(session.pairsPlayed(), 2);
  session.advance(now + LandedMilliseconds + StepMilliseconds);
  EXPECT_EQ(session.chainCount(), 2);
  EXPECT_FALSE(session.settled());
  // The session settles, and advance reports the result, at LandedMilliseconds plus two steps.
  EXPECT_TRUE(session.advance(now + LandedMilliseconds + 2 * StepMilliseconds));
  EXPECT_TRUE(session.settled());
  EXPECT_EQ(session.chainCount(), 2);
}

TEST_F(SessionTest, TakingBackUndoesThePairAndItsChain) {
  play("RRRD");
  const Field afterBlue = session.shownField();
  play("LD");
  ASSERT_EQ(session.result(), PlayResult::Cleared);
  // Taking back the cleared red pair brings back the field as it was after the blue pair and the
  // red pair at its starting place, and resets the chain counts to zero.
  session.takeBack();
  EXPECT_EQ(session.result(), PlayResult::Playing);
  EXPECT_EQ(session.pairsPlayed(), 1);
  EXPECT_EQ(session.longestChain(), 0);
  EXPECT_EQ(session.chainCount(), 0);
  EXPECT_TRUE(sameField(afterBlue, session.shownField()));
  EXPECT_EQ(session.currentPair(), FallingPair{});
  EXPECT_EQ(session.currentColors(), (PairColors{Red, Red}));
  session.takeBack();
  session.takeBack();  // nothing left to take back
  EXPECT_EQ(session.pairsPlayed(), 0);
  // After two take-backs the field is the start again, and a third take-back leaves it there.
  EXPECT_TRUE(sameField(waitingField(), session.shownField()));
  // The failing keys fail again, so the taken-back session plays like a fresh one.
  EXPECT_TRUE(play("RRRDD"));
  EXPECT_EQ(session.result(), PlayResult::Failed);
}

TEST_F(SessionTest, RestartGoesBackToTheFirstPair) {
  play("RRRD");
  session.moveLeft();
  // Restart also drops the pair being steered, not only the pairs already played.
  session.restart();
  EXPECT_EQ(session.pairsPlayed(), 0);
  EXPECT_EQ(session.currentPair(), FallingPair{});
  EXPECT_EQ(session.currentColors(), (PairColors{Blue, Blue}));
  ASSERT_EQ(session.pairsToCome().size(), 1u);
  EXPECT_EQ(session.pairsToCome()[0], (PairColors{Red, Red}));
  EXPECT_TRUE(sameField(waitingField(), session.shownField()));
}

struct GhostCase {
  std::string name;
  std::string keys;
  std::vector<std::pair<int, int>> cells;  // (column, row) of both pieces, in any order
};

class GhostTest : public SessionTest, public ::testing::WithParamInterface<GhostCase> {};

TEST_P(GhostTest, ShowsWhereThePairWillLand) {
  const GhostCase& c = GetParam();
  play("RRRD");  // the blue pair into column 6
  play(c.keys);
  const std::optional<PairLanding> ghost = session.ghost();
  ASSERT_TRUE(ghost.has_value());
  std::vector<std::pair<int, int>> cells;
  for (const PieceLanding& piece : ghost->pieces) {
    EXPECT_EQ(piece.color, Red);
    cells.emplace_back(piece.column, piece.row);
  }
  std::vector<std::pair<int, int>> expected = c.cells;
  std::sort(cells.begin(), cells.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(cells, expected);
}

// Cells are (column, row) with row 1 at the bottom. Column 3 has a green at row 1, column 1 has
// three pieces, and the blue pair lies at rows 1 and 2 of column 6. An upright red pair in column
// 3 therefore rests at rows 2 and 3. Turned to lie left in column 6, one piece lands at (6,3) and
// the other falls to (5,1).
INSTANTIATE_TEST_SUITE_P(RedPair, GhostTest,
                         ::testing::Values(GhostCase{"Entering", "", {{3, 2}, {3, 3}}},
                                           GhostCase{"StoodOnTheReds", "LL", {{1, 4}, {1, 5}}},
                                           GhostCase{
                                               "LaidAcrossUnevenColumns", "LLX", {{1, 4}, {2, 2}}},
                                           GhostCase{"SecondBelow", "XX", {{3, 2}, {3, 3}}},
                                           GhostCase{"OnTheBluePair", "RRRZ", {{6, 3}, {5, 1}}}),
                         CaseName{});

TEST_F(SessionTest, NoGhostWhileTheChainRunsOrOnceDecided) {
  play("RRRD");
  session.moveLeft();
  session.drop(now);
  // No ghost is shown between the drop and the result, nor after it.
  EXPECT_FALSE(session.ghost().has_value());
  session.advance(now + Long);
  EXPECT_FALSE(session.ghost().has_value());
}

TEST_F(SessionTest, EveryDistinctAnswerIsPlayedInTurnAndClears) {
  const PlayPuzzle puzzle = twoPairPuzzle();
  const Answers answers = findAnswers(puzzle.start, puzzle.pairs, puzzle.goal);
  ASSERT_GT(answers.list.size(), 1u);
  // The loop runs one round more than there are answers, so after the last answer playNextAnswer
  // must wrap back to the first.
  for (std::size_t round = 0; round <= answers.list.size(); ++round) {
    const Answer& answer = answers.list[round % answers.list.size()];
    // The field the answer leaves, played turn by turn.
    Field expected = puzzle.start;
    // The expected field comes from playing each of the answer's turns on the start field with
    // default rules.
    for (std::size_t i = 0; i < answer.size(); ++i)
      playTurn(expected, answer[i], puzzle.pairs[i], {});
    // Each round must match a field built from the start, so every answer begins afresh, whatever
    // the round before left.
    ASSERT_TRUE(session.playNextAnswer(now));
    EXPECT_TRUE(session.playingAnswer());
    EXPECT_TRUE(session.advance(now + Long)) << "answer " << round;
    EXPECT_EQ(session.result(), PlayResult::Cleared) << "answer " << round;
    EXPECT_EQ(session.longestChain(), 2);
    EXPECT_TRUE(sameField(expected, session.shownField())) << "answer " << round;
    EXPECT_FALSE(session.playingAnswer());
    // The clock moves on so that each round's times come after the last round's.
    now += Long;
  }
}

TEST_F(SessionTest, AnAnswerIsPlayedOneStepAtATime) {
  play("LLD");  // whatever was played before is started over
  ASSERT_TRUE(session.playNextAnswer(now));
  // Starting an answer resets the session. Its first action waits AnswerActionMilliseconds.
  EXPECT_EQ(session.pairsPlayed(), 0);
  session.advance(now + AnswerActionMilliseconds - 1);
  EXPECT_EQ(session.currentPair(), FallingPair{});
  session.advance(now + AnswerActionMilliseconds);
  EXPECT_NE(session.currentPair(), FallingPair{});
  EXPECT_EQ(session.pairsPlayed(), 0);
  session.moveLeft();  // the player's keys wait while the answer plays
  session.drop(now + AnswerActionMilliseconds);
  // The player's drop is ignored too, so no pair is counted.
  EXPECT_EQ(session.pairsPlayed(), 0);
}

TEST(PlaySessionTest, APuzzleWithoutAnswerPlaysNothing) {
  // A lone blue pair has no piece to join on this field, so the puzzle has no answer to play.
  PlaySession session({waitingField(), {{Blue, Blue}}, 2, {}});
  EXPECT_FALSE(session.playNextAnswer(Start));
  EXPECT_FALSE(session.playingAnswer());
}

TEST(PlaySessionTest, UnderTheRealRulesFillingTheEntryCellLosesAtOnce) {
  // Column 3 ten high in turning colours; a vertical pair there reaches row 12.
  const std::vector<std::string_view> rows = {
      "......", "......", "......", "..G...", "..R...", "..Y...", "..B...",
      "..G...", "..R...", "..Y...", "..B...", "..G...", "..R...",
  };
  // Column 3 holds rows 1 to 10 in alternating colours, so nothing vanishes. The upright pair
  // fills rows 11 and 12, and the session fails after this first pair, with the red pair never
  // played.
  PlaySession session({picture(rows), {{Blue, Yellow}, {Red, Red}}, 1, RuleSet{true}});
  session.drop(Start);
  EXPECT_TRUE(session.advance(Start + Long));
  EXPECT_EQ(session.result(), PlayResult::Failed);
  EXPECT_EQ(session.pairsPlayed(), 1);
}

TEST(PlayPuzzleTest, TakesThePairsInPlayOrderAndTheGoalFromTheStoredAnswer) {
  Puzzle puzzle;
  puzzle.field = waitingField();
  // Lifting order: the last pair to play comes first.
  puzzle.placements = {{2, 2}, {6, 2}};
  puzzle.colors = {{Red, Red}, {Blue, Blue}};
  // The colors come out reversed into play order. The expected goal of 2 matches the two-step
  // chain this field gives.
  const PlayPuzzle play = playPuzzleOf(puzzle, RuleSet{true});
  EXPECT_EQ(play.pairs, (std::vector<PairColors>{{Blue, Blue}, {Red, Red}}));
  EXPECT_EQ(play.goal, 2);
  EXPECT_TRUE(play.rules.realRules);
  EXPECT_TRUE(sameField(waitingField(), play.start));
}

}  // namespace
