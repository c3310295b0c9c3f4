#pragma once
// The last pair of a search: the answers among its drops on one position, where most of the
// solver's time goes.

#include <array>
#include <cstdint>

#include "field/bitboard.h"
#include "solver/answer_search.h"

// The answers among the drops of the last pair (at `depth`) on the position, which holds no
// group of four: each drop that makes something vanish and fires a chain as long as the goal.
std::int64_t countLastPair(AnswerSearch& s, const Bitboard& board, int depth);

// Before the pair before the last is tried on `parent`: the last pair (at `depth`) keeps what
// the positions that follow share with it, its chains and its landing marks.
void startLastPairParent(AnswerSearch& s, const Bitboard& parent, int depth);

// Before the position the pair before the last made is searched: its pieces, on top of the
// parent, ride along the chains kept there.
void setLastPairRiders(AnswerSearch& s, const std::array<PairPiece, 2>& pieces);
