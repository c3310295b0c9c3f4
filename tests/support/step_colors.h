#pragma once
// Chain settings written as letters: one of R G B Y per chain step, the first vanishing first.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chaingen/chain_search.h"

// Sets the generator's chain count to the number of letters and step i's colour to letter i.
inline void setStepColors(ChainFieldGenerator& generator, std::string_view letters) {
  constexpr std::string_view colorLetters = "RGBY";  // Red is 1, Green 2, Blue 3, Yellow 4
  generator.chainCount = static_cast<std::int32_t>(letters.size());
  for (std::size_t step = 0; step < letters.size(); ++step) {
    generator.stepColors[step] = static_cast<CellCode>(colorLetters.find(letters[step]) + 1);
  }
}
