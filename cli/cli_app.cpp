#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <ctime>
#include <optional>
#include <ostream>
#include <sstream>

#include "chaingen/chain_search.h"
#include "chaingen/random_source.h"
#include "export/links.h"
#include "field/field_text.h"
#include "puzzlegen/puzzle_generator.h"

namespace {

constexpr int MaxTurnsOffered = 4;

// Raised for input that parses but makes no sense; reported like CLI11's own errors.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ChainOptions {
  int count = 0;
  std::string colors;
};

std::array<CellCode, MaxChainSteps> stepColorsFrom(const ChainOptions& options) {
  if (options.count < 1 || options.count > MaxChainSteps) {
    throw BadInput("--count must be from 1 to " + std::to_string(MaxChainSteps) + ", not " +
                   std::to_string(options.count));
  }
  if (options.colors.size() != static_cast<size_t>(options.count)) {
    throw BadInput("--colors needs one letter per chain step: " + std::to_string(options.count) +
                   " letters, not " + std::to_string(options.colors.size()));
  }
  std::array<CellCode, MaxChainSteps> colors{};
  colors.fill(Red);
  for (size_t i = 0; i < options.colors.size(); ++i) {
    const char letter = options.colors[i];
    switch (letter) {
      case 'R':
        colors[i] = Red;
        break;
      case 'G':
        colors[i] = Green;
        break;
      case 'B':
        colors[i] = Blue;
        break;
      case 'Y':
        colors[i] = Yellow;
        break;
      default:
        throw BadInput(std::string("unknown colour letter '") + letter +
                       "' in --colors (use R G B Y)");
    }
  }
  return colors;
}

void checkTurns(int turns) {
  if (turns < 1 || turns > MaxTurnsOffered) {
    throw BadInput("--turns must be from 1 to 4, not " + std::to_string(turns));
  }
}

Field fieldFrom(const std::string& text, const char* option) {
  const FieldTextResult parsed = parseFieldText(text);
  if (!parsed.error.empty()) throw BadInput(std::string(option) + ": " + parsed.error);
  return parsed.field;
}

unsigned seedOrNow(const std::optional<unsigned>& seed) {
  return seed ? *seed : static_cast<unsigned>(std::time(nullptr));
}

std::string joined(const std::vector<std::string>& items) {
  if (items.empty()) return "-";
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

void runChains(ChainFieldGenerator& generator, std::ostream& out) {
  generateChainFields(generator);
  for (const Field& field : generator.results) out << fieldText(field) << '\n';
}

void runPuzzles(PuzzleGenerator& generator, std::ostream& out) {
  generatePuzzles(generator);
  for (const Puzzle& puzzle : generator.puzzles) out << puzzleLine(puzzle) << '\n';
}

}  // namespace

std::string puzzleLine(const Puzzle& puzzle) {
  std::vector<std::string> pairs;
  std::vector<std::string> placements;
  for (size_t k = puzzle.colors.size(); k-- > 0;) {
    pairs.push_back({cellLetter(puzzle.colors[k].color1), cellLetter(puzzle.colors[k].color2)});
  }
  for (size_t k = puzzle.placements.size(); k-- > 0;) {
    placements.push_back(std::to_string(puzzle.placements[k].column) + ":" +
                         std::to_string(puzzle.placements[k].rotation));
  }
  return fieldText(puzzle.field) + " " + joined(pairs) + " " + joined(placements) + " " +
         puzzleLinkBody(puzzle);
}

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "KwizBlibGenerator on the command line: searches chain fields, makes puzzles from\n"
      "them and writes their simulator links.\n\n"
      "A field is written as 78 letters, rows 13 (top) down to 1, within a row columns 1\n"
      "to 6: '.' empty, R G B Y the colours, O ojama.",
      "kwizblib-cli"};
  app.require_subcommand(1);

  ChainOptions chain;
  int turns = 0;
  std::optional<unsigned> seed;
  std::string fromField;
  std::string sourceField;

  CLI::App* chains = app.add_subcommand(
      "chains", "Search chain fields; prints one field per line (search progress on stderr).");
  chains->add_option("--count", chain.count, "Chain steps, 1 to 19")->required();
  chains
      ->add_option("--colors", chain.colors,
                   "One colour letter per step (R G B Y); letter i vanishes i-th")
      ->required();
  chains->add_option("--seed", seed, "Random seed (default: the current time)");
  chains->add_option("--from", fromField, "Field to build on (default: the empty field)");
  std::int64_t visitLimit = NoVisitLimit;
  chains
      ->add_option("--visit-limit", visitLimit,
                   "Stop after examining this many candidates (default: no limit)")
      ->check(CLI::PositiveNumber);

  CLI::App* puzzles = app.add_subcommand(
      "puzzles",
      "Make puzzles from a chain field; prints per puzzle: start field, pairs and placements in "
      "play order (colour letters, column:rotation), puzzle link body.");
  puzzles->add_option("--field", sourceField, "The chain field")->required();
  puzzles->add_option("--turns", turns, "Pairs per puzzle, 1 to 4")->required();
  puzzles->add_option("--seed", seed, "Random seed (default: the current time)");

  CLI::App* generate = app.add_subcommand(
      "generate",
      "What the generate button does: chain search from the empty field, puzzles from the first "
      "chain field; prints the chain link, then the puzzle link.");
  generate->add_option("--count", chain.count, "Chain steps, 1 to 19")->required();
  generate->add_option("--colors", chain.colors, "One colour letter per step (R G B Y)")
      ->required();
  generate->add_option("--turns", turns, "Pairs per puzzle, 1 to 4")->required();
  generate->add_option("--seed", seed, "Random seed (default: the current time)");

  ChainFieldGenerator chainGenerator;
  PuzzleGenerator puzzleGenerator;
  std::ostringstream results;
  chainGenerator.console = &err;
  try {
    const std::string first = argc > 1 ? argv[1] : "";
    if (!first.empty() && first[0] != '-' && first != "chains" && first != "puzzles" &&
        first != "generate") {
      throw BadInput(std::string("unknown command '") + argv[1] +
                     "' (use chains, puzzles or generate; --help describes them)");
    }
    app.parse(argc, argv);
    if (chains->parsed()) {
      chainGenerator.stepColors = stepColorsFrom(chain);
      chainGenerator.chainCount = chain.count;
      if (chains->count("--from") > 0) chainGenerator.workField = fieldFrom(fromField, "--from");
      chainGenerator.visitLimit = visitLimit;
      seedRandom(seedOrNow(seed));
      runChains(chainGenerator, results);
    } else if (puzzles->parsed()) {
      checkTurns(turns);
      puzzleGenerator.sourceField = fieldFrom(sourceField, "--field");
      puzzleGenerator.turnCount = turns;
      seedRandom(seedOrNow(seed));
      runPuzzles(puzzleGenerator, results);
    } else if (generate->parsed()) {
      chainGenerator.stepColors = stepColorsFrom(chain);
      chainGenerator.chainCount = chain.count;
      checkTurns(turns);
      seedRandom(seedOrNow(seed));
      generateChainFields(chainGenerator);
      const Field chainField =
          chainGenerator.results.empty() ? Field{} : chainGenerator.results.front();
      puzzleGenerator.sourceField = chainField;
      puzzleGenerator.turnCount = turns;
      generatePuzzles(puzzleGenerator);
      const Puzzle puzzle =
          puzzleGenerator.puzzles.empty() ? Puzzle{} : puzzleGenerator.puzzles.front();
      results << buildChainLink(chainField) << '\n' << buildPuzzleLink(puzzle) << '\n';
      // Said with the links only, so that commands without links keep a quiet standard error.
      if (const std::string note = placeholderHostNote(); !note.empty()) {
        err << "kwizblib-cli: " << note << '\n';
      }
    }
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& error) {
    err << "kwizblib-cli: " << error.what() << '\n';
    return 2;
  } catch (const BadInput& error) {
    err << "kwizblib-cli: " << error.what() << '\n';
    return 2;
  }
  out << results.str() << std::flush;
  return 0;
}
