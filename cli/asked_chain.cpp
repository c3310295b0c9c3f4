/*
 * Tests found fields against the game's own firing: firesAskedChain compares firedChain's steps
 * with the asked colours, and leaveOutMisfiringFields erases every field that fails from results
 * in place.
 */
#include "cli/asked_chain.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "rules/fired_chain.h"

bool holdsOjama(const Field& field) {
  return std::find(field.cells.begin(), field.cells.end(), Ojama) != field.cells.end();
}

bool firesAskedChain(const Field& field, const ChainFieldGenerator& generator) {
  // The span covers only the first chainCount entries of stepColors, so entries past it never take
  // part in the comparison.
  const std::span<const CellCode> asked(generator.stepColors.data(),
                                        static_cast<std::size_t>(generator.chainCount));
  return firedChain(field).isExactly(asked);
}

int leaveOutMisfiringFields(ChainFieldGenerator& generator) {
  const auto misfiring = [&](const Field& field) { return !firesAskedChain(field, generator); };
  const auto removed = std::erase_if(generator.results, misfiring);
  return static_cast<int>(removed);
}
