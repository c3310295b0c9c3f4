#include "chaingen/varied_chain_search.h"

#include <algorithm>

#include "chaingen/bitboard_chain_search.h"
#include "chaingen/varied_levels.h"
#include "chaingen/varied_walk.h"
#include "rules/real_rules.h"

namespace {

// The highest row a group's piece can have when it is inserted: base row 6, three rows up.
constexpr int HighestInsertedRow = CandidateBaseRows + 3;

// The pieces of the start field and of every group the chain inserts.
int piecesOfAChainField(const ChainFieldGenerator& generator) {
  return pieceCount(generator.workField) + 4 * generator.chainCount;
}

}  // namespace

int mostChainFieldPieces(bool realRules) {
  int total = 0;
  int leastLoss = FieldRows;
  for (int column = 1; column <= FieldColumns; ++column) {
    const int highest = realRules ? realRulesHighest(column) : FieldRows;
    total += highest;
    leastLoss = std::min(leastLoss, std::max(0, highest - (HighestInsertedRow + 1)));
  }
  return total - leastLoss;
}

namespace {

// True when no chain of the generator's length fits on its start field at all: a run without
// steps, or more pieces than a field found can hold.
bool noChainFits(const ChainFieldGenerator& generator) {
  return generator.chainCount < 1 ||
         piecesOfAChainField(generator) > mostChainFieldPieces(generator.realRules);
}

}  // namespace

bool searchVariedChains(ChainFieldGenerator& generator, RandomSource& random) {
  if (noChainFits(generator)) return true;
  Bitboard board;
  if (!bitboardSearchApplies(generator, generator.workField, board))
    return searchVariedChainsPlain(generator, random);
  const BitboardLevels levels{candidateTable(generator.realRules),
                              columnCandidateMasks(generator.realRules)};
  return VariedWalk<BitboardLevels>(generator, random, levels).run(board);
}

bool searchVariedChainsPlain(ChainFieldGenerator& generator, RandomSource& random) {
  if (noChainFits(generator)) return true;
  const PlainLevels levels{generator.realRules};
  return VariedWalk<PlainLevels>(generator, random, levels).run(generator.workField);
}
