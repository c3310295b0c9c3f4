#pragma once
// The chain search's console lines.

#include <iosfwd>

#include "chaingen/chain_search.h"

// Where the generator's lines go: its console, or standard output.
std::ostream& consoleOf(const ChainFieldGenerator& generator);

// The progress line: fields found so far and candidates visited, as "%4d/%d".
void writeProgress(const ChainFieldGenerator& generator);
