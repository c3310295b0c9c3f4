/*
 * Builds the chain search every searching command shares: console, rule flags, then the checked
 * --count and --colors.
 */
#include "cli/asked_search.h"

#include <ostream>

#include "cli/options.h"

ChainFieldGenerator askedSearch(const Settings& settings, std::ostream& console) {
  ChainFieldGenerator generator;
  generator.console = &console;
  generator.realRules = settings.realRules;
  generator.varied = settings.varied;
  setChain(generator, settings);
  return generator;
}
