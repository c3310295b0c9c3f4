#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstddef>
#include <ctime>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "chaingen/chain_search.h"
#include "cli/asked_chain.h"
#include "cli/plain_number.h"
#include "cli/shown_text.h"
#include "cli/start_field.h"
#include "collect/collected_puzzles.h"
#include "export/link_hosts.h"
#include "export/links.h"
#include "export/puzzle_link_reader.h"
#include "field/field_text.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "rules/real_rule_puzzles.h"
#include "rules/rule_set.h"
#include "rules/vanishing.h"
#include "solver/answers.h"

namespace {

constexpr int MaxTurnsOffered = 4;
constexpr int StatusDone = 0;
constexpr int StatusNothingMade = 1;
constexpr int StatusRefused = 2;

// Raised for input that parses but makes no sense; reported like CLI11's own errors.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options of every command as typed; each command reads the ones it set up. Numbers stay
// text until read as plain decimal, so that no prefix or sign slips through.
struct Settings {
  std::string count;
  std::string colors;
  std::optional<std::string> seed;
  std::optional<std::string> from;
  std::optional<std::string> visitLimit;
  std::string field;
  std::string turns;
  // solve
  std::optional<std::string> startField;
  std::optional<std::string> pairs;
  std::optional<std::string> link;
  std::optional<std::string> chain;
  bool realRules = false;
  bool varied = false;  // chains, generate and collect
  // puzzles and collect
  bool answers = false;
  bool unique = false;
  std::optional<std::string> threads;
};

// Where a command writes: its results (shown only when it succeeds) and its console lines.
struct Output {
  std::ostream& results;
  std::ostream& console;
};

std::int64_t numberFrom(const std::string& text, const char* option, std::int64_t least,
                        std::int64_t most) {
  const std::optional<std::int64_t> value = plainDecimal(text, least, most);
  if (!value) {
    throw BadInput(std::string(option) + " must be a plain decimal number from " +
                   std::to_string(least) + " to " + std::to_string(most) + ", not '" + text + "'");
  }
  return *value;
}

CellCode colorOfLetter(std::string_view letters) {
  switch (letters[0]) {
    case 'R':
      return Red;
    case 'G':
      return Green;
    case 'B':
      return Blue;
    case 'Y':
      return Yellow;
    default:
      throw BadInput("unknown colour letter '" + std::string(firstCharacter(letters)) +
                     "' in --colors (use R G B Y)");
  }
}

// The chain length and step colours, set on the generator. A letter that is no colour is named
// before a wrong number of letters, so that a non-ASCII letter is not miscounted as several.
void setChain(ChainFieldGenerator& generator, const Settings& settings) {
  const auto count =
      static_cast<std::int32_t>(numberFrom(settings.count, "--count", 1, MaxChainSteps));
  std::vector<CellCode> colors;
  for (std::size_t i = 0; i < settings.colors.size(); ++i) {
    colors.push_back(colorOfLetter(std::string_view(settings.colors).substr(i)));
  }
  if (colors.size() != static_cast<std::size_t>(count)) {
    throw BadInput("--colors needs one letter per chain step: " + std::to_string(count) +
                   " letters, not " + std::to_string(colors.size()));
  }
  generator.chainCount = count;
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

// The seed given, or the current time.
unsigned seedFrom(const Settings& settings) {
  if (!settings.seed) return static_cast<unsigned>(std::time(nullptr));
  return static_cast<unsigned>(numberFrom(*settings.seed, "--seed", 0, UINT32_MAX));
}

// A placement as the puzzle lines write it, column:rotation.
std::string placementText(PairPlacement placement) {
  return std::to_string(placement.column) + ":" + std::to_string(placement.rotation);
}

std::string joined(const std::vector<std::string>& items) {
  if (items.empty()) return "-";
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

// The reason a puzzle generation gave nothing.
std::string noPuzzleReason(std::int32_t turns) {
  return "no puzzle: there is no way to lift " + std::to_string(turns) +
         (turns == 1 ? " pair" : " pairs") + " off the column tops of this chain field";
}

void addSeed(CLI::App& command, Settings& settings) {
  command.add_option("--seed", settings.seed, "Random seed, 0 to 4294967295 (default: the time)")
      ->type_name("UINT");
}

void addChain(CLI::App& command, Settings& settings, const char* colorsHelp) {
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

int runChains(const Settings& settings, Output output) {
  ChainFieldGenerator generator;
  generator.console = &output.console;
  generator.realRules = settings.realRules;
  generator.varied = settings.varied;
  setChain(generator, settings);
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
  for (const Field& field : generator.results) output.results << fieldText(field) << '\n';
  return StatusDone;
}

void setUpPuzzles(CLI::App& command, Settings& settings) {
  command.add_option("--field", settings.field, "The chain field")->required();
  addTurns(command, settings);
  addSeed(command, settings);
  command.add_flag("--answers", settings.answers,
                   "Add each puzzle's answer count as a fifth column");
  command.add_flag("--unique", settings.unique, "Keep only the puzzles with exactly one answer");
  addRealRules(command, settings);
}

// The puzzle lines, with --answers their answer counts, with --unique only one-answer puzzles.
// The goal is the chain the field fires.
void writePuzzleLines(const Settings& settings, const PuzzleGenerator& generator,
                      std::ostream& results) {
  std::vector<std::int64_t> counts;
  if (settings.answers || settings.unique) {
    Field fired = generator.sourceField;
    const auto goal = static_cast<int>(fireChain(fired).size());
    AnswerSolver solver;
    for (const Puzzle& puzzle : generator.puzzles) {
      counts.push_back(solver.countPuzzleAnswers(puzzle, goal, RuleSet{settings.realRules}));
    }
  }
  for (std::size_t i = 0; i < generator.puzzles.size(); ++i) {
    if (settings.unique && counts[i] != 1) continue;
    results << puzzleLine(generator.puzzles[i]);
    if (settings.answers) results << ' ' << counts[i];
    results << '\n';
  }
}

int runPuzzles(const Settings& settings, Output output) {
  PuzzleGenerator generator;
  generator.turnCount = turnsFrom(settings);
  generator.sourceField = fieldFrom(settings.field, "--field");
  generator.realRules = settings.realRules;
  RandomSource random(seedFrom(settings));
  generatePuzzles(generator, random);
  keepRealRulePuzzles(generator);
  writePuzzleLines(settings, generator, output.results);
  if (generator.puzzles.empty()) {
    output.console << "kwizblib-cli: " << noPuzzleReason(generator.turnCount) << '\n';
  }
  return StatusDone;
}

void setUpGenerate(CLI::App& command, Settings& settings) {
  addChain(command, settings, "One colour letter per step (R G B Y)");
  addTurns(command, settings);
  addSeed(command, settings);
  addRealRules(command, settings);
  addVaried(command, settings);
}

int runGenerate(const Settings& settings, Output output) {
  ChainFieldGenerator chainGenerator;
  chainGenerator.console = &output.console;
  chainGenerator.realRules = settings.realRules;
  chainGenerator.varied = settings.varied;
  setChain(chainGenerator, settings);
  PuzzleGenerator puzzleGenerator;
  puzzleGenerator.turnCount = turnsFrom(settings);
  puzzleGenerator.realRules = settings.realRules;
  RandomSource random(seedFrom(settings));
  generateChainFields(chainGenerator, random);
  if (chainGenerator.results.empty()) {
    output.console << "kwizblib-cli: no chain field: the search found none for these colours\n";
    return StatusNothingMade;
  }
  puzzleGenerator.sourceField = chainGenerator.results.front();
  generatePuzzles(puzzleGenerator, random);
  keepRealRulePuzzles(puzzleGenerator);
  if (puzzleGenerator.puzzles.empty()) {
    output.console << "kwizblib-cli: " << noPuzzleReason(puzzleGenerator.turnCount) << '\n';
    return StatusNothingMade;
  }
  output.results << buildChainLink(puzzleGenerator.sourceField) << '\n'
                 << buildPuzzleLink(puzzleGenerator.puzzles.front()) << '\n';
  // Said with the links only, so that commands without links keep a quiet standard error.
  if (const std::string note = placeholderHostNote(); !note.empty()) {
    output.console << "kwizblib-cli: " << note << '\n';
  }
  return StatusDone;
}

// The longest chain a puzzle can ask for: every cell of the field and every piece of the
// largest pair list in groups of four.
constexpr int MaxGoal = (FieldCells + 2 * MaxAnswerPairs) / 4;

// A puzzle to solve, as the command line gives it.
struct SolveInput {
  Field field;
  std::vector<PairColors> pairs;
  int goal = 0;
};

// The pairs of --pairs: two colour letters each, separated by commas.
std::vector<PairColors> pairsFrom(const std::string& text) {
  std::vector<PairColors> pairs;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view pair = std::string_view(text).substr(start, end - start);
    const auto color = [](char letter) {
      return static_cast<CellCode>(std::string_view("RGBY").find(letter) + 1);
    };
    if (pair.size() != 2 || color(pair[0]) == 0 || color(pair[1]) == 0) {
      throw BadInput("--pairs: '" + std::string(pair) +
                     "' is not a pair (two of R G B Y, pairs separated by commas, as RG,BY)");
    }
    pairs.push_back({color(pair[0]), color(pair[1])});
    if (end == text.size()) return pairs;
    start = end + 1;
  }
}

// The chain length a puzzle link's closing digit gives the field and pairs: every piece, the
// field's and the pairs', in groups of four.
int closingDigitGoal(const Field& field, std::size_t pairCount) {
  int pieces = 2 * static_cast<int>(pairCount);
  for (int column = 1; column <= FieldColumns; ++column) pieces += columnHeight(field, column);
  return pieces / 4;
}

SolveInput solveInputFrom(const Settings& settings) {
  SolveInput input;
  if (settings.link) {
    const PuzzleLinkContents read = readPuzzleLink(*settings.link);
    if (!read.error.empty()) throw BadInput("--link: " + read.error);
    input = {read.field, read.pairs, read.goal};
  } else if (settings.startField && settings.pairs) {
    input.field = fieldFrom(*settings.startField, "--field");
    input.pairs = pairsFrom(*settings.pairs);
    input.goal = closingDigitGoal(input.field, input.pairs.size());
  } else {
    throw BadInput("solve needs --field and --pairs, or --link");
  }
  if (settings.chain)
    input.goal = static_cast<int>(numberFrom(*settings.chain, "--chain", 1, MaxGoal));
  if (const std::string fault = answerInputError(input.field, input.pairs, input.goal);
      !fault.empty()) {
    throw BadInput(fault);
  }
  return input;
}

void setUpSolve(CLI::App& command, Settings& settings) {
  CLI::Option* field = command.add_option("--field", settings.startField, "The start field");
  CLI::Option* pairs =
      command.add_option("--pairs", settings.pairs, "The pairs in play order, as RG,BY");
  CLI::Option* link = command.add_option("--link", settings.link, "A puzzle link, or its body");
  field->needs(pairs);
  pairs->needs(field);
  link->excludes(field)->excludes(pairs);
  command
      .add_option("--chain", settings.chain,
                  "The chain length the last pair fires (default: the link's closing digit, "
                  "for --field the pieces of field and pairs in groups of four)")
      ->type_name("INT");
  addRealRules(command, settings);
}

// More answers than this are counted but not listed: the list would not fit in memory.
constexpr std::int64_t MaxListedAnswers = 1'000'000;

int runSolve(const Settings& settings, Output output) {
  const SolveInput input = solveInputFrom(settings);
  const RuleSet rules{settings.realRules};
  AnswerSolver solver;
  const std::int64_t count = solver.countAnswers(input.field, input.pairs, input.goal, rules);
  output.results << "answers " << count << '\n';
  if (count > MaxListedAnswers) {
    output.console << "kwizblib-cli: " << count << " answers are too many to list (at most "
                   << MaxListedAnswers << "); only their number is printed\n";
    return StatusDone;
  }
  const Answers answers = solver.findAnswers(input.field, input.pairs, input.goal, rules);
  for (const Answer& answer : answers.list) {
    std::vector<std::string> placements;
    for (const PairPlacement placement : answer) placements.push_back(placementText(placement));
    output.results << joined(placements) << '\n';
  }
  return StatusDone;
}

void setUpCollect(CLI::App& command, Settings& settings) {
  addChain(command, settings, "One colour letter per step (R G B Y)");
  addTurns(command, settings);
  addSeed(command, settings);
  command.add_flag("--unique", settings.unique, "Keep only the puzzles with exactly one answer");
  addRealRules(command, settings);
  addVaried(command, settings);
  command
      .add_option("--threads", settings.threads,
                  "Threads counting answers, 1 to 256 (default: one per core); the output is the "
                  "same for any number")
      ->type_name("INT");
}

// The threads asked for, or one per core.
unsigned threadsFrom(const Settings& settings) {
  if (settings.threads)
    return static_cast<unsigned>(numberFrom(*settings.threads, "--threads", 1, 256));
  return std::max(1u, std::thread::hardware_concurrency());
}

int runCollect(const Settings& settings, Output output) {
  ChainFieldGenerator search;
  search.console = &output.console;
  search.varied = settings.varied;
  setChain(search, settings);
  CollectSettings collect;
  collect.turns = turnsFrom(settings);
  collect.unique = settings.unique;
  collect.realRules = settings.realRules;
  collect.threads = threadsFrom(settings);
  RandomSource random(seedFrom(settings));
  const std::vector<CollectedPuzzle> collected = collectPuzzles(search, collect, random);
  for (const CollectedPuzzle& found : collected) {
    output.results << fieldText(found.chainField) << ' ' << puzzleLine(found.puzzle) << ' '
                   << found.answers << '\n';
  }
  if (collected.empty()) {
    output.console << "kwizblib-cli: no puzzle: "
                   << (search.results.empty() ? "the search found no chain field"
                                              : "no chain field found gave one")
                   << '\n';
    return StatusNothingMade;
  }
  return StatusDone;
}

// One subcommand: its name and help line, the options it takes, and what it does. A new
// command is one row here with its two functions.
struct Command {
  const char* name;
  const char* description;
  void (*setUp)(CLI::App& command, Settings& settings);
  int (*run)(const Settings& settings, Output output);
};

constexpr std::array commands{
    Command{"chains", "Search chain fields; prints one field per line (search progress on stderr).",
            setUpChains, runChains},
    Command{"puzzles",
            "Make puzzles from a chain field; prints per puzzle: start field, pairs and "
            "placements in play order (colour letters, column:rotation), puzzle link body.",
            setUpPuzzles, runPuzzles},
    Command{"generate",
            "What the generate button does: chain search from the empty field, puzzles from the "
            "first chain field; prints the chain link, then the puzzle link.",
            setUpGenerate, runGenerate},
    Command{"solve",
            "Every distinct answer of a puzzle: prints 'answers N', then per answer its "
            "placements in play order (column:rotation).",
            setUpSolve, runSolve},
    Command{"collect",
            "Search chain fields, make the puzzles of every one found and count their answers "
            "on all cores; prints per puzzle: chain field, the puzzles line, answer count.",
            setUpCollect, runCollect},
};

// Refuses a first argument that is neither an option nor a command, naming the commands.
void checkCommandName(int argc, const char* const* argv) {
  if (argc < 2) return;
  const std::string first = argv[1];
  if (first.empty() || first[0] == '-') return;
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (first == commands[i].name) return;
    names += (i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ");
    names += commands[i].name;
  }
  throw BadInput("unknown command '" + first + "' (use " + names + "; --help describes them)");
}

// One refusal line: the message with everything the user typed shown safely.
int refuse(std::ostream& err, const std::string& message) {
  err << "kwizblib-cli: " << shownText(message) << '\n';
  return StatusRefused;
}

}  // namespace

std::string puzzleLine(const Puzzle& puzzle) {
  std::vector<std::string> pairs;
  std::vector<std::string> placements;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const PairColors pair = puzzle.pairToPlay(i);
    pairs.push_back({cellLetter(pair.color1), cellLetter(pair.color2)});
    placements.push_back(placementText(puzzle.placementToPlay(i)));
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
  Settings settings;
  std::array<CLI::App*, commands.size()> parsers{};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    parsers[i] = app.add_subcommand(commands[i].name, commands[i].description);
    commands[i].setUp(*parsers[i], settings);
  }

  std::ostringstream results;
  int status = StatusDone;
  try {
    checkCommandName(argc, argv);
    app.parse(argc, argv);
    for (std::size_t i = 0; i < commands.size(); ++i) {
      if (parsers[i]->parsed()) status = commands[i].run(settings, {results, err});
    }
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return StatusDone;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return StatusDone;
  } catch (const CLI::ParseError& error) {
    return refuse(err, error.what());
  } catch (const BadInput& error) {
    return refuse(err, error.what());
  }
  if (status == StatusDone) out << results.str() << std::flush;
  return status;
}
