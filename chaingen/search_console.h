#pragma once
// The chain search's console lines and its progress reports.

#include <cstdint>
#include <iosfwd>

#include "chaingen/chain_search.h"

// Where the generator's lines go: its console, or standard output.
std::ostream& consoleOf(const ChainFieldGenerator& generator);

// The candidate count of the first progress line after `visits` candidates. Lines fall every
// 100000 candidates up to 1000000, every 1000000 up to 10000000, every 10000000 up to 100000000,
// and so on: ten lines to a tenfold at most, however long the run.
std::int64_t nextProgressLine(std::int64_t visits);

// The progress line: fields found so far and candidates visited, as "%4d/%d"; in the varied
// mode followed by " 試行%d", the number of starts the search has made so far.
void writeProgress(const ChainFieldGenerator& generator);

// A progress report (searchVisits has passed a multiple of ProgressInterval since `before`):
// writes the progress line when one falls after `before` and at or before searchVisits, then
// asks keepGoing, noting in `stopped` a request to stop. False when the run has to stop.
bool reportProgress(ChainFieldGenerator& generator, std::int64_t before);
