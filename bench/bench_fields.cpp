/*
 * Gives the benchmarks the results of one fixed chain search, 4 steps R G B Y with seed 1.
 */
#include "bench_fields.h"

#include <sstream>

#include "chaingen/chain_search.h"
#include "random/random_source.h"

const std::vector<Field>& benchChainFields() {
  // The static runs the search once, on the first call; later calls return the same vector.
  static const std::vector<Field> fields = [] {
    ChainFieldGenerator generator;
    std::ostringstream console;
    // The search's console text goes to a stream that is then dropped.
    generator.console = &console;
    generator.chainCount = 4;
    generator.stepColors[0] = Red;
    generator.stepColors[1] = Green;
    generator.stepColors[2] = Blue;
    generator.stepColors[3] = Yellow;
    RandomSource random(1);
    generateChainFieldsPlain(generator, random);
    return generator.results;
  }();
  return fields;
}
