// An answer's path as bit boards: a piece inserted into a board as into the Field, and the
// verdict on whether an answer fires with pieces inserted checked against replaying it.

#include "design/answer_path.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "design/answer_replay.h"
#include "field/field_text.h"
#include "puzzlegen/puzzle_generator.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"
#include "tests/support/sample_fields.h"

namespace {

TEST(AnswerPath, InsertedPieceOnABoardMatchesTheField) {
  std::mt19937 random(18);
  constexpr std::array<CellCode, 4> colors = {Red, Green, Blue, Yellow};
  for (int i = 0; i < 2000; ++i) {
    const Field field = randomSettledField(random);
    const int column = std::uniform_int_distribution<int>(1, FieldColumns)(random);
    const int height = columnHeight(field, column);
    const ExtraPiece piece{column, std::uniform_int_distribution<int>(1, height + 1)(random),
                           colors[std::uniform_int_distribution<int>(0, 3)(random)]};
    Bitboard board;
    ASSERT_TRUE(toBitboard(field, board));
    const Bitboard before = board;
    if (height == FieldRows) {
      EXPECT_FALSE(insertExtraPiece(board, piece)) << fieldText(field);
      EXPECT_TRUE(toField(board) == toField(before)) << "a full column is left as it is";
      continue;
    }
    ASSERT_TRUE(insertExtraPiece(board, piece));
    EXPECT_TRUE(sameField(withExtraPiece(field, piece), toField(board)))
        << "piece " << piece.column << "," << piece.row << " into " << fieldText(field);
    EXPECT_EQ(board.heights[column - 1], height + 1);
  }
}

// Every answer of the lifts of a few chain fields, with random sets of up to three pieces: a
// verdict of Yes or No is what replaying the answer on the start field with the pieces says.
TEST(AnswerPath, VerdictAgreesWithTheReplay) {
  std::mt19937 random(7);
  AnswerSolver solver;
  int told = 0;
  int fired = 0;
  const std::vector<Field> fields = chainFields(1, "RGBY");
  for (std::size_t f = 0; f < 3 && f < fields.size(); ++f) {
    PuzzleGenerator generator;
    generator.sourceField = fields[f];
    generator.turnCount = 2;
    RandomSource lifting(1);
    generatePuzzles(generator, lifting);
    const int goal = chainFieldGoal(fields[f]);
    std::array<int, FieldColumns> tallest{};
    tallest.fill(FieldRows - 1);
    for (std::size_t l = 0; l < generator.puzzles.size() && l < 6; ++l) {
      const Puzzle& lift = generator.puzzles[l];
      std::vector<PairColors> pairs;
      for (std::int32_t i = 0; i < lift.pairCount(); ++i) pairs.push_back(lift.pairToPlay(i));
      const std::vector<ExtraPiece> choices = extraPieceChoices(lift.field, tallest);
      const Answers answers = solver.findAnswers(lift.field, pairs, goal);
      for (const Answer& answer : answers.list) {
        const AnswerPath path = answerPath(lift.field, pairs, answer);
        ASSERT_TRUE(path.kept);
        for (int trial = 0; trial < 40; ++trial) {
          // Pieces in the order of the choices, as the designer inserts them.
          std::vector<ExtraPiece> pieces;
          for (const ExtraPiece& piece : choices) {
            if (pieces.size() < 3 &&
                std::uniform_int_distribution<std::size_t>(0, choices.size() / 3)(random) == 0)
              pieces.push_back(piece);
          }
          Field start = lift.field;
          for (const ExtraPiece& piece : pieces) start = withExtraPiece(start, piece);
          for (const bool realRules : {false, true}) {
            const Fires verdict = firesWithPieces(path, pieces, goal, RuleSet{realRules});
            if (verdict == Fires::Unsure) continue;
            EXPECT_FALSE(realRules && verdict == Fires::Yes) << "the real rules need a replay";
            const bool replayed = answerFiresGoal(start, pairs, answer, goal, RuleSet{realRules});
            ASSERT_EQ(verdict == Fires::Yes, replayed) << fieldText(start);
            ++told;
            fired += replayed ? 1 : 0;
          }
        }
      }
    }
  }
  EXPECT_GT(told, 1000);
  EXPECT_GT(fired, 100) << "both verdicts are checked";
  EXPECT_LT(fired, told);
}

}  // namespace
