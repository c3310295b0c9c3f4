/*
 * Reduces the chain fired on a copy of the field to the colours of each step's groups, so it can
 * be compared with a colour list or printed as letters.
 */
#include "rules/fired_chain.h"

#include <algorithm>

#include "field/field_text.h"
#include "rules/vanishing.h"

bool FiredChain::oneGroupPerStep() const {
  return std::all_of(steps.begin(), steps.end(),
                     [](const std::vector<CellCode>& groups) { return groups.size() == 1; });
}

std::vector<CellCode> FiredChain::stepColors() const {
  std::vector<CellCode> colors;
  // front() needs each step to hold a group, and fireChain records only steps that found one.
  for (const std::vector<CellCode>& groups : steps) colors.push_back(groups.front());
  return colors;
}

bool FiredChain::isExactly(std::span<const CellCode> colors) const {
  // The pages' standard library has no ranges algorithms yet: the iterator form.
  const std::vector<CellCode> fired = stepColors();
  // std::equal with both ends fails on a length mismatch, so a longer or shorter chain is not
  // exactly the colours.
  return oneGroupPerStep() && std::equal(fired.begin(), fired.end(), colors.begin(), colors.end());
}

FiredChain firedChain(const Field& field) {
  Field fired = field;
  FiredChain chain;
  for (const VanishStep& step : fireChain(fired)) {
    std::vector<CellCode> groups;
    for (const VanishedGroup& group : step.groups) groups.push_back(group.color);
    chain.steps.push_back(std::move(groups));
  }
  return chain;
}

std::string firedChainText(const FiredChain& chain) {
  std::string text;
  for (const std::vector<CellCode>& groups : chain.steps) {
    if (!text.empty()) text += ',';
    for (CellCode color : groups) text += cellLetter(color);
  }
  return text;
}
