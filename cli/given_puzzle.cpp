/*
 * Reads the puzzle solve and render take: a puzzle link, or a start field together with its pairs.
 * The parser enforces that --field and --pairs come together and never with --link.
 * givenPuzzleFrom prefers the link, derives the goal, lets --chain replace it, then checks the
 * complete puzzle before returning it.
 */
#include "cli/given_puzzle.h"

#include <CLI/CLI.hpp>

#include "cli/bad_input.h"
#include "cli/options.h"
#include "export/links.h"
#include "export/puzzle_link_reader.h"
#include "field/pair_text.h"
#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"

namespace {

// The pairs of --pairs.
std::vector<PairColors> pairsFrom(const std::string& text) {
  // Pair text errors are refused with the option name in front.
  PairsTextResult parsed = parsePairsText(text);
  if (!parsed.error.empty()) throw BadInput("--pairs: " + parsed.error);
  return std::move(parsed.pairs);
}

}  // namespace

void addGivenPuzzle(CLI::App& command, Settings& settings) {
  CLI::Option* field = command.add_option("--field", settings.startField, "The start field");
  CLI::Option* pairs =
      command.add_option("--pairs", settings.pairs, "The pairs in play order, as RG,BY");
  CLI::Option* link = command.add_option("--link", settings.link, "A puzzle link, or its body");
  // Each needs the other, so either one alone is refused at parse time.
  field->needs(pairs);
  pairs->needs(field);
  link->excludes(field)->excludes(pairs);
  command
      .add_option("--chain", settings.chain,
                  "The chain length the last pair fires (default: the link's closing digit, "
                  "for --field the pieces of field and pairs in groups of four)")
      ->type_name("INT");
}

GivenPuzzle givenPuzzleFrom(const Settings& settings, const char* command) {
  GivenPuzzle input;
  if (settings.link) {
    const PuzzleLinkContents read = readPuzzleLink(*settings.link);
    if (!read.error.empty()) throw BadInput("--link: " + read.error);
    // The link carries its own goal.
    input = {read.field, read.pairs, read.goal};
  } else if (settings.startField && settings.pairs) {
    input.field = fieldFrom(*settings.startField, "--field");
    input.pairs = pairsFrom(*settings.pairs);
    // Without a link, the goal comes from the field and the number of pairs.
    input.goal = closingDigitGoal(input.field, static_cast<int>(input.pairs.size()));
  } else {
    throw BadInput(std::string(command) + " needs --field and --pairs, or --link");
  }
  if (settings.chain) {
    // --chain may range from 1 to the longest goal MaxAnswerPairs pairs allow.
    input.goal =
        static_cast<int>(numberFrom(*settings.chain, "--chain", 1, longestGoal(MaxAnswerPairs)));
  }
  // Checked after the --chain override, so a typed goal is validated too.
  if (const std::string fault = answerInputError(input.field, input.pairs, input.goal);
      !fault.empty()) {
    throw BadInput(fault);
  }
  return input;
}
