/*
 * Sets up the options that several commands share and reads their typed text. The add functions
 * bind options into Settings, and the readers turn that text into values. Numbers pass through
 * numberFrom, so every number follows the plain-decimal rule and a refusal names the option, the
 * allowed range and the text. setChain, turnsFrom, fieldFrom and seedFrom each throw BadInput
 * prefixed with the option they read.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/bad_input.h"
#include "field/cell_letters.h"
#include "field/field_text.h"
#include "lists/list_lines.h"
#include "text/plain_number.h"
#include "text/shown_text.h"

namespace {

// As many as a list line may hold.
constexpr int MaxTurnsOffered = MostListedPairs;

}  // namespace

void addSeed(CLI::App& command, Settings& settings) {
  command.add_option("--seed", settings.seed, "Random seed, 0 to 4294967295 (default: the time)")
      ->type_name("UINT");
}

void addChain(CLI::App& command, Settings& settings, const char* colorsHelp) {
  // --count and --colors are both required, so the parser refuses a search command without them.
  command.add_option("--count", settings.count, "Chain steps, 1 to 19")
      ->type_name("INT")
      ->required();
  command.add_option("--colors", settings.colors, colorsHelp)->required();
}

void addTurns(CLI::App& command, Settings& settings) {
  command.add_option("--turns", settings.turns, "Pairs per puzzle, 1 to 4")
      ->type_name("INT")
      ->required();
}

void addRealRules(CLI::App& command, Settings& settings) {
  command.add_flag("--real-rules", settings.realRules,
                   "Play by the real rules: pairs enter at column 3, filling its row 12 loses");
}

void addVaried(CLI::App& command, Settings& settings) {
  command.add_flag("--varied", settings.varied,
                   "Varied search: every chain field with a chain of its own");
}

void addDesign(CLI::App& command, Settings& settings) {
  command.add_flag("--design", settings.design,
                   "Design one-answer puzzles: lifts with one answer, or given up to 3 extra "
                   "pieces in the start field until they have one; adds \"extra N\" to each line");
}

std::int64_t numberFrom(const std::string& text, const char* option, std::int64_t least,
                        std::int64_t most) {
  // plainDecimal gives nothing both for malformed text and for a value out of range; the refusal
  // text covers either case.
  const std::optional<std::int64_t> value = plainDecimal(text, least, most);
  if (!value) throw BadInput(plainDecimalRefusal(option, least, most, text));
  return *value;
}

void setChain(ChainFieldGenerator& generator, const Settings& settings) {
  const auto count =
      static_cast<std::int32_t>(numberFrom(settings.count, "--count", 1, MaxChainSteps));
  std::vector<CellCode> colors;
  // Letters are read byte by byte; the first byte that is no colour stops the loop before the
  // length comparison.
  for (std::size_t i = 0; i < settings.colors.size(); ++i) {
    const std::optional<CellCode> color = colorOfLetter(settings.colors[i]);
    if (!color) {
      const std::string_view letter = firstCharacter(std::string_view(settings.colors).substr(i));
      throw BadInput("unknown colour letter '" + std::string(letter) +
                     "' in --colors (use R G B Y)");
    }
    colors.push_back(*color);
  }
  // For example, --count 3 --colors RGBY is refused as "3 letters, not 4".
  if (colors.size() != static_cast<std::size_t>(count)) {
    throw BadInput("--colors needs one letter per chain step: " + std::to_string(count) +
                   " letters, not " + std::to_string(colors.size()));
  }
  generator.chainCount = count;
  // Entries past chainCount are set to Red rather than keeping earlier values; the first
  // chainCount entries then take the typed colours.
  generator.stepColors.fill(Red);
  std::copy(colors.begin(), colors.end(), generator.stepColors.begin());
}

std::int32_t turnsFrom(const Settings& settings) {
  return static_cast<std::int32_t>(numberFrom(settings.turns, "--turns", 1, MaxTurnsOffered));
}

Field fieldFrom(const std::string& text, const char* option) {
  const FieldTextResult parsed = parseFieldText(text);
  if (!parsed.error.empty()) throw BadInput(std::string(option) + ": " + parsed.error);
  return parsed.field;
}

unsigned seedFrom(const Settings& settings) {
  // Without --seed, the current time, cut to unsigned, seeds the run, so two runs differ unless a
  // seed is given.
  if (!settings.seed) return static_cast<unsigned>(std::time(nullptr));
  // Any 32-bit unsigned value is accepted, 0 included.
  return static_cast<unsigned>(numberFrom(*settings.seed, "--seed", 0, UINT32_MAX));
}
