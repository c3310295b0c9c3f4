#pragma once
// An answer's path on a start field as bit boards, and whether the answer still fires its goal
// once extra pieces are inserted into the start field, told without replaying it. A piece
// inserted at row r of a column of the start field goes in at row r of every field the answer
// passes through: the pairs land on top of the column, above the pieces it held. Nothing
// vanishes before the last pair exactly when the field before it holds no group of four (the
// pairs only add pieces, so a group on the way is still there); then the field it builds fires.

#include <span>

#include "design/extra_pieces.h"
#include "field/bitboard.h"
#include "field/pair.h"
#include "rules/rule_set.h"

// The fields an answer passes through on a start field.
struct AnswerPath {
  Bitboard beforeLast;  // every pair but the last dropped
  Bitboard built;       // every pair dropped, nothing fired
  bool kept = false;    // every pair could be dropped
};

// The answer's path on the start field (pairs and answer in play order, at least one pair).
AnswerPath answerPath(const Field& start, std::span<const PairColors> pairs,
                      std::span<const PairPlacement> answer);

// Inserts the piece into a settled board at its row: the column's pieces from that row up move
// one row higher (withExtraPiece on a board). False, the board unchanged, when the column holds
// 13 pieces already.
bool insertExtraPiece(Bitboard& board, ExtraPiece piece);

enum class Fires { No, Yes, Unsure };

// Whether the answer of the path fires exactly `goal` on its start field with the pieces
// inserted in order (each at its row of the field the ones before it left): No when a group of
// four stands before the last pair or the field built fires another chain; otherwise Yes,
// unless a column grows past row 13, the path was not kept, or the real rules (which ask where
// a pair can be moved) are on: then Unsure, and a replay tells.
Fires firesWithPieces(const AnswerPath& path, std::span<const ExtraPiece> pieces, int goal,
                      RuleSet rules);
