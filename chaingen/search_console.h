#pragma once
// The chain search's console lines and its progress reports.

#include <iosfwd>

#include "chaingen/chain_search.h"

// Where the generator's lines go: its console, or standard output.
std::ostream& consoleOf(const ChainFieldGenerator& generator);

// The progress line: fields found so far and candidates visited, as "%4d/%d"; in the varied
// mode followed by " 試行%d", the number of starts the search has made so far.
void writeProgress(const ChainFieldGenerator& generator);

// At a progress line: writes it, then asks keepGoing, noting in `stopped` a request to stop.
// False when the run has to stop.
bool reportProgress(ChainFieldGenerator& generator);
