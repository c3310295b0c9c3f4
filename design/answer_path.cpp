/*
 * Computes an answer's path as two bit boards, inserts extra pieces into them by shifting a column
 * up, and tells from the shifted boards whether the goal still fires without replaying the turns.
 */
#include "design/answer_path.h"

#include "design/answer_replay.h"
#include "field/bitboard_groups.h"
#include "rules/board_chain.h"

AnswerPath answerPath(const Field& start, std::span<const PairColors> pairs,
                      std::span<const PairPlacement> answer) {
  AnswerPath path;
  if (pairs.empty() || answer.size() != pairs.size()) return path;
  Field beforeLast;
  Field built;
  const std::size_t last = pairs.size() - 1;
  // kept is false if either drop sequence or either bit board conversion fails.
  path.kept = fieldBuilt(start, pairs.first(last), answer.first(last), beforeLast) &&
              fieldBuilt(start, pairs, answer, built) && toBitboard(beforeLast, path.beforeLast) &&
              toBitboard(built, path.built);
  return path;
}

// Column 2 holding R G Y (rows 1-3), a blue piece at row 2, lane 1 (row 1 the lowest bit):
//   before        from row 2 up   moved up one    after
//   red    001    000             000             red    0001
//   green  010    010             100             green  0100
//   yellow 100    100            1000             yellow 1000
//                                                 blue   0010
bool insertExtraPiece(Bitboard& board, ExtraPiece piece) {
  std::uint8_t& height = board.heights[piece.column - 1];
  if (height >= FieldRows) return false;
  LaneWords words{};
  // The mask covers piece.row and above in the column's lane: for row 2, 0xFFFF << 1 leaves only
  // bit 0 (row 1) out.
  words[piece.column - 1] = static_cast<std::uint16_t>(0xFFFFu << (piece.row - 1));
  const Lanes from = lanesOf(words);
  for (Lanes& cells : board.codes) {
    const Lanes moved = cells & from;
    // Each colour slot lifts its masked cells one row, freeing piece.row for the new piece.
    cells = cells.without(from) | moved.rowsUp<1>();
  }
  board.codes[codeSlot(piece.color)] |= cellBit(piece.column, piece.row);
  ++height;
  return true;
}

Fires firesWithPieces(const AnswerPath& path, std::span<const ExtraPiece> pieces, int goal,
                      RuleSet rules) {
  if (!path.kept) return Fires::Unsure;
  Bitboard beforeLast = path.beforeLast;
  Bitboard built = path.built;
  for (const ExtraPiece& piece : pieces) {
    if (!insertExtraPiece(beforeLast, piece) || !insertExtraPiece(built, piece))
      return Fires::Unsure;
  }
  // A group of four before the last pair would vanish early, and a built field firing another
  // length misses the goal: both give a definite No.
  if (hasGroupOfFour(beforeLast) || fireBoardChain(built, goal) != goal) return Fires::No;
  return rules.realRules ? Fires::Unsure : Fires::Yes;
}
