#pragma once
// The chain search on a Bitboard: the same candidates in the same order, the same draws, visits,
// console lines and results as searchChainsPlain, at a fraction of the work per candidate.

#include "chaingen/chain_search.h"
#include "field/bitboard.h"

// True when the search can run on a Bitboard: the field is settled and holds only codes with a
// slot, and so does every step colour the search reads. Fills `board` from the field then.
bool bitboardSearchApplies(const ChainFieldGenerator& generator, const Field& field,
                           Bitboard& board);

// searchChains from `depth` on, with the field as a Bitboard.
void searchChainsOnBitboard(ChainFieldGenerator& generator, RandomSource& random,
                            const Bitboard& board, int depth);
