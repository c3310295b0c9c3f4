#pragma once
// Pairs as text: two colour letters each (R G B Y), first piece then second, pairs separated by
// commas, as "RG,BY".

#include <string>
#include <string_view>
#include <vector>

#include "field/pair.h"

// Read pairs, or the reason the text is not pairs.
struct PairsTextResult {
  std::vector<PairColors> pairs;
  std::string error;  // empty on success
};

// The two letters of a pair, first piece then second, as a field writes its cells.
std::string pairText(PairColors pair);

// Reads comma-separated pairs; refuses the first piece between commas that is not two colour
// letters, naming it as typed.
PairsTextResult parsePairsText(std::string_view text);
