#include "chaingen/search_console.h"

#include <cinttypes>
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

bool reportProgress(ChainFieldGenerator& generator) {
  writeProgress(generator);
  if (generator.keepGoing &&
      !generator.keepGoing(generator.searchVisits, generator.results.size())) {
    generator.stopped = true;
  }
  return !generator.stopped;
}
