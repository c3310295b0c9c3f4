// The chains command: a chain search, from the empty field or a given one.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <ostream>

#include "chaingen/chain_search.h"
#include "cli/asked_chain.h"
#include "cli/asked_search.h"
#include "cli/bad_input.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/start_field.h"
#include "random/random_source.h"

namespace {

// With ojama in the start field, leaves out the fields found that fire differently when ojama
// follow the game's rule, and says how many on the console (nothing when none).
void leaveOutOjamaMisfires(ChainFieldGenerator& generator, std::ostream& console) {
  if (!holdsOjama(generator.workField)) return;
  const std::size_t found = generator.results.size();
  const int leftOut = leaveOutMisfiringFields(generator);
  if (leftOut == 0) return;
  console << "kwizblib-cli: left out " << leftOut << " of " << found
          << " fields found: they fire a different chain when ojama never group and vanish "
             "beside a vanishing group\n";
}

}  // namespace

void setUpChains(CLI::App& command, Settings& settings) {
  addChain(command, settings, "One colour letter per step (R G B Y); letter i vanishes i-th");
  addSeed(command, settings);
  command.add_option("--from", settings.from, "Field to build on (default: the empty field)");
  command
      .add_option("--visit-limit", settings.visitLimit,
                  "Stop after examining this many candidates, 1 to 2^63-1 (default: no limit)")
      ->type_name("INT");
  addRealRules(command, settings);
  addVaried(command, settings);
}

int runChains(const Settings& settings, Output output) {
  ChainFieldGenerator generator = askedSearch(settings, output.console);
  if (settings.from) {
    generator.workField = fieldFrom(*settings.from, "--from");
    const std::string fault = startFieldFault(generator.workField);
    if (!fault.empty()) throw BadInput("--from: " + fault);
  }
  if (settings.visitLimit) {
    generator.visitLimit = numberFrom(*settings.visitLimit, "--visit-limit", 1, NoVisitLimit);
  }
  RandomSource random(seedFrom(settings));
  generateChainFields(generator, random);
  leaveOutOjamaMisfires(generator, output.console);
  output.results << keptListText({ListKind::ChainFields, generator.results, {}, {}, {}, {}});
  return StatusDone;
}
