#include "cli/asked_chain.h"

#include <algorithm>
#include <cstddef>

#include "rules/vanishing.h"

bool holdsOjama(const Field& field) {
  return std::find(field.cells.begin(), field.cells.end(), Ojama) != field.cells.end();
}

bool firesAskedChain(const Field& field, const ChainFieldGenerator& generator) {
  Field fired = field;
  const std::vector<VanishStep> steps = fireChain(fired);
  if (static_cast<int>(steps.size()) != generator.chainCount) return false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::vector<VanishedGroup>& groups = steps[i].groups;
    if (groups.size() != 1 || groups.front().color != generator.stepColors[i]) return false;
  }
  return true;
}

int leaveOutMisfiringFields(ChainFieldGenerator& generator) {
  const auto misfiring = [&](const Field& field) { return !firesAskedChain(field, generator); };
  const auto removed = std::erase_if(generator.results, misfiring);
  return static_cast<int>(removed);
}
