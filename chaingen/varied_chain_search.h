#pragma once
// The varied chain search: fields that each fire a chain of their own. No two fields of a run
// leave the same field after any chain step but the last (after the second-last only one group
// is left, and there are few of those). A field fixes every field it leaves later on, so it is
// enough that the fields left after step N - 2 differ: the field the search holds once it has
// inserted the groups of the last two steps, the field's chain key.
//
// How it searches: it walks the first two levels itself, in random order, and below each chain
// key it has not used yet it searches depth first for a single field, with a budget of visits.
// A field found uses up its key, and the search starts afresh from the start field with new
// draws, so that the next field shares nothing with it but what chance gives. A key whose
// search ran out of budget is tried again with twice the budget when a later walk comes back to
// it; a key whose search went through every candidate without a field is dead and never tried
// again. A walk that meets no key left to try proves that every chain of the setting was found.

#include "chaingen/chain_search.h"

// The most pieces a field found by the chain search can hold: every column full, but the column
// of the group that vanishes first at most one row above that group's highest possible piece,
// so that a cell two rows above it is empty.
int mostChainFieldPieces(bool realRules);

// Runs the varied search from workField into results, in the order found, on a Bitboard when
// the field and the colours allow it; writes only progress lines. True when it proved that
// results hold a field of every chain the setting has.
bool searchVariedChains(ChainFieldGenerator& generator, RandomSource& random);

// searchVariedChains on Field values with the plain group tests: the reference.
bool searchVariedChainsPlain(ChainFieldGenerator& generator, RandomSource& random);
