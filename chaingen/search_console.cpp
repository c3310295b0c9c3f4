/*
 * Writes the search's progress lines and works out, from the candidate count alone, when the next
 * one is due, so reportProgress can be called at every ProgressInterval boundary yet print ever
 * more rarely.
 */
#include "chaingen/search_console.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iostream>

std::ostream& consoleOf(const ChainFieldGenerator& generator) {
  return generator.console != nullptr ? *generator.console : std::cout;
}

void writeProgress(const ChainFieldGenerator& generator) {
  char line[80];
  if (generator.varied) {
    std::snprintf(line, sizeof line, "%4d/%" PRId64 " 試行%" PRId64 "\n",
                  static_cast<int>(generator.results.size()), generator.searchVisits,
                  generator.searchStart);
  } else {
    std::snprintf(line, sizeof line, "%4d/%" PRId64 "\n",
                  static_cast<int>(generator.results.size()), generator.searchVisits);
  }
  consoleOf(generator) << line << std::flush;
}

std::int64_t nextProgressLine(std::int64_t visits) {
  // For example, 2499999 visits widen the step to 1000000 and give 3000000 as the next line.
  std::int64_t step = ProgressInterval;
  while (step <= visits / 10) step *= 10;
  const std::int64_t steps = visits / step + 1;
  // Past the last mark a count can hold there is no line.
  return steps > INT64_MAX / step ? INT64_MAX : steps * step;
}

bool reportProgress(ChainFieldGenerator& generator, std::int64_t before) {
  // At 1100000 visits the next line after 1099999 is 2000000, so none is written.
  if (nextProgressLine(before) <= generator.searchVisits) writeProgress(generator);
  if (generator.keepGoing &&
      !generator.keepGoing(generator.searchVisits, generator.results.size())) {
    generator.stopped = true;
  }
  return !generator.stopped;
}
