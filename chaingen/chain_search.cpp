#include "chaingen/chain_search.h"

#include <ostream>

#include "chaingen/bitboard_chain_search.h"
#include "chaingen/search_console.h"
#include "random/shuffle.h"
#include "rules/real_rules.h"

namespace {

using SearchFunction = void (*)(ChainFieldGenerator&, RandomSource&, const Field&, int);

void runSearch(ChainFieldGenerator& generator, RandomSource& random, SearchFunction search) {
  generator.results.clear();
  generator.searchVisits = 0;
  generator.stopped = false;
  std::ostream& console = consoleOf(generator);
  console << ">探索開始\n" << std::flush;
  // Under the real rules a start field that already breaks them has no field to give.
  if (!generator.realRules || realRuleCellsEmpty(generator.workField))
    search(generator, random, generator.workField, 0);
  if (generator.stopped) return;
  if (!generator.results.empty()) randomShuffle(random, generator.results);
  console << ">発見:" << generator.results.size() << "\n" << std::flush;
}

}  // namespace

void searchChains(ChainFieldGenerator& generator, RandomSource& random, const Field& field,
                  int depth) {
  Bitboard board;
  if (bitboardSearchApplies(generator, field, board)) {
    searchChainsOnBitboard(generator, random, board, depth);
  } else {
    searchChainsPlain(generator, random, field, depth);
  }
}

void generateChainFields(ChainFieldGenerator& generator, RandomSource& random) {
  runSearch(generator, random, searchChains);
}

void generateChainFieldsPlain(ChainFieldGenerator& generator, RandomSource& random) {
  runSearch(generator, random, searchChainsPlain);
}
