/*
 * Runs a chain-field search from the generator's work field, bracketed by a start line and a
 * found-count line on the generator's console. runSearch resets the generator, then calls the
 * plain or the varied search function it is given, and shuffles the results. generateChainFields
 * and generateChainFieldsPlain differ only in the functions they pass. searchChains chooses, per
 * call, between the Bitboard search and searchChainsPlain.
 */
#include "chaingen/chain_search.h"

#include <ostream>

#include "chaingen/bitboard_chain_search.h"
#include "chaingen/search_console.h"
#include "chaingen/varied_chain_search.h"
#include "random/shuffle.h"
#include "rules/real_rules.h"

namespace {

using SearchFunction = void (*)(ChainFieldGenerator&, RandomSource&, const Field&, int);
using VariedSearchFunction = bool (*)(ChainFieldGenerator&, RandomSource&);

void runSearch(ChainFieldGenerator& generator, RandomSource& random, SearchFunction search,
               VariedSearchFunction variedSearch) {
  // Results, the visit count, the stop flag and searchStart are reset, so one generator can be
  // searched again without leftovers.
  generator.results.clear();
  generator.searchVisits = 0;
  generator.stopped = false;
  std::ostream& console = consoleOf(generator);
  console << ">探索開始\n" << std::flush;
  generator.searchStart = 0;
  // Under the real rules a start field that already breaks them has no field to give.
  const bool startAllowed = !generator.realRules || realRuleCellsEmpty(generator.workField);
  bool allFound = false;
  if (!generator.varied) {
    if (startAllowed) search(generator, random, generator.workField, 0);
  } else {
    // When the start field breaks the real rules, allFound is set without searching and the
    // results stay empty, so the total line reports 0.
    allFound = !startAllowed || variedSearch(generator, random);
  }
  // A stopped search returns here, before the shuffle and without either closing line, so its
  // results stay in the order they were found.
  if (generator.stopped) return;
  // The shuffle takes further draws from the same RandomSource after the search.
  if (!generator.results.empty()) randomShuffle(random, generator.results);
  if (allFound) console << ">異なる連鎖の総数:" << generator.results.size() << "\n";
  console << ">発見:" << generator.results.size() << "\n" << std::flush;
}

}  // namespace

void searchChains(ChainFieldGenerator& generator, RandomSource& random, const Field& field,
                  int depth) {
  Bitboard board;
  // The Bitboard path is taken only when bitboardSearchApplies accepts the field and fills
  // `board`; otherwise the plain search runs on the Field itself.
  if (bitboardSearchApplies(generator, field, board)) {
    searchChainsOnBitboard(generator, random, board, depth);
  } else {
    searchChainsPlain(generator, random, field, depth);
  }
}

void generateChainFields(ChainFieldGenerator& generator, RandomSource& random) {
  runSearch(generator, random, searchChains, searchVariedChains);
}

void generateChainFieldsPlain(ChainFieldGenerator& generator, RandomSource& random) {
  runSearch(generator, random, searchChainsPlain, searchVariedChainsPlain);
}
