#pragma once
// The user's settings, apart from any generator's working state: what the selectors, the
// colour steps and the mode keys set. A search or a generation takes a copy when it starts.

#include <array>
#include <cstdint>
#include <ostream>

#include "chaingen/chain_search.h"
#include "field/field.h"
#include "puzzlegen/puzzle_generator.h"

// The chain lengths the chain-count selector offers, and the pairs the pair selector offers.
inline constexpr int LongestSelectableChain = 8;
inline constexpr int MostSelectablePairs = 4;

struct UserSettings {
  std::int32_t chainLength = 4;  // 1 to LongestSelectableChain
  // Step i's colour; [0] vanishes first. Steps past the chain length keep their colours.
  std::array<CellCode, MaxChainSteps> stepColors = defaultStepColors(4);
  std::int32_t pairs = 3;  // pairs per puzzle, 1 to MostSelectablePairs
  bool realRules = false;  // key G
  bool varied = false;     // key V
  bool operator==(const UserSettings&) const = default;

  // Red, green, blue, yellow, red, ... for the first `steps` steps, red after them.
  static constexpr std::array<CellCode, MaxChainSteps> defaultStepColors(int steps) {
    std::array<CellCode, MaxChainSteps> colors{};
    colors.fill(Red);
    for (int i = 0; i < steps && i < MaxChainSteps; ++i)
      colors[static_cast<std::size_t>(i)] = i % 4 + 1;
    return colors;
  }
};

// A chain search set up from the settings, starting from the empty field, its lines going to
// `console` (standard output when null).
ChainFieldGenerator chainSearchOf(const UserSettings& settings, std::ostream* console);

// A puzzle generator set up from the settings to make puzzles from `chainField`.
PuzzleGenerator puzzleGeneratorOf(const UserSettings& settings, const Field& chainField);
