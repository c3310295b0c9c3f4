#pragma once
// Fields the puzzle tests and benchmarks share.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "chaingen/chain_search.h"
#include "field/field.h"
#include "random/random_source.h"
#include "tests/support/step_colors.h"

// Every column filled to row 12 without a group: all 11^n sequences of n pairs are legal
// (14,641 puzzles for 4 pairs), the most the extraction can make.
inline Field fullField() {
  Field field;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row < FieldRows; ++row) {
      field.at(column, row) = ((column - 1) / 2 + row) % 2 == 0 ? Red : Green;
    }
  }
  return field;
}

// The chain fields a seeded search finds for these step colours (letters R G B Y).
inline std::vector<Field> chainFields(unsigned seed, const std::string& colors) {
  ChainFieldGenerator generator;
  std::ostringstream console;
  generator.console = &console;
  setStepColors(generator, colors);
  RandomSource random(seed);
  generateChainFields(generator, random);
  return generator.results;
}
