#include "chaingen/chain_search.h"

#include <ostream>

#include "chaingen/bitboard_chain_search.h"
#include "chaingen/search_console.h"
#include "chaingen/shuffle.h"

namespace {

using SearchFunction = void (*)(ChainFieldGenerator&, const Field&, int);

void runSearch(ChainFieldGenerator& generator, SearchFunction search) {
  generator.results.clear();
  generator.searchVisits = 0;
  std::ostream& console = consoleOf(generator);
  console << ">探索開始\n" << std::flush;
  search(generator, generator.workField, 0);
  if (!generator.results.empty()) randomShuffle(generator.results);
  console << ">発見:" << generator.results.size() << "\n" << std::flush;
}

}  // namespace

void searchChains(ChainFieldGenerator& generator, const Field& field, int depth) {
  Bitboard board;
  if (bitboardSearchApplies(generator, field, board)) {
    searchChainsOnBitboard(generator, board, depth);
  } else {
    searchChainsPlain(generator, field, depth);
  }
}

void generateChainFields(ChainFieldGenerator& generator) {
  runSearch(generator, searchChains);
}

void generateChainFieldsPlain(ChainFieldGenerator& generator) {
  runSearch(generator, searchChainsPlain);
}
