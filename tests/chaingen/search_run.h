#pragma once
// One seeded chain search as the search tests run it, with what it leaves behind.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chaingen/chain_search.h"
#include "random/random_source.h"
#include "tests/support/field_picture.h"
#include "tests/support/step_colors.h"

// What a search leaves: its fields, its visit count, its console lines and the next draw.
struct SearchRun {
  std::vector<Field> results;
  std::int64_t visits = 0;
  std::string console;
  int nextDraw = 0;
};

// Runs `generate` for the colours (one letter per step) from the field drawn in `from`.
inline SearchRun runSeededSearch(std::string_view colors, unsigned seed,
                                 const std::vector<std::string_view>& from, std::int64_t visitLimit,
                                 bool realRules,
                                 void (*generate)(ChainFieldGenerator&, RandomSource&),
                                 bool varied = false) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  setStepColors(generator, colors);
  generator.workField = picture(from);
  generator.visitLimit = visitLimit;
  generator.realRules = realRules;
  generator.varied = varied;
  RandomSource random(seed);
  generate(generator, random);
  return {generator.results, generator.searchVisits, console.str(), random.draw15()};
}
