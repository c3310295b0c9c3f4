/*
 * Runs one subcommand of the command line, chosen from the table of commands. Every row's setUp
 * binds its options into one shared Settings before parsing, and checkCommandName runs first so
 * that an unknown first word names the known commands. The parsed command's run writes its results
 * into a buffer, and the buffer reaches `out` only when the status is StatusDone. Help requests
 * print the help and succeed, while parse errors and BadInput each become one refusal line on
 * `err` with status 2.
 */
#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/bad_input.h"
#include "cli/commands.h"
#include "cli/settings.h"
#include "text/shown_text.h"

namespace {

// The row order sets the order of the help listing and of the names in the unknown-command
// message; the render row exists only when KWIZBLIB_RENDER is defined.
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
#ifdef KWIZBLIB_RENDER
    Command{"render",
            "Draw a puzzle as a PNG picture (--link, or --field and --pairs), or every puzzle of "
            "a list on standard input as sheets (--sheet); prints each file written.",
            setUpRender, runRender},
#endif
};

// Refuses a first argument that is neither an option nor a command, naming the commands.
void checkCommandName(int argc, const char* const* argv) {
  if (argc < 2) return;
  const std::string first = argv[1];
  // An empty first argument, or one starting with '-' such as --help, is left for the parser to
  // judge.
  if (first.empty() || first[0] == '-') return;
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (first == commands[i].name) return;
    // The last name is joined with " or " and the others with ", ": for the five commands without
    // render this builds "chains, puzzles, generate, solve or collect". A match returns before its
    // name is appended.
    names += (i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ");
    names += commands[i].name;
  }
  throw BadInput("unknown command '" + first + "' (use " + names + "; --help describes them)");
}

// One refusal line: the message with everything the user typed shown safely.
int refuse(std::ostream& err, const std::string& message) {
  // The whole message goes through shownText because parser and BadInput messages quote what the
  // user typed.
  err << "kwizblib-cli: " << shownText(message) << '\n';
  return StatusRefused;
}

}  // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::istream& in) {
  CLI::App app{
      "KwizBlibGenerator on the command line: searches chain fields, makes puzzles from\n"
      "them and writes their simulator links.\n\n"
      "A field is written as 78 letters, rows 13 (top) down to 1, within a row columns 1\n"
      "to 6: '.' empty, R G B Y the colours, O ojama.",
      "kwizblib-cli"};
  // Without a subcommand the parser refuses the line, so exactly the commands parsed below can
  // run.
  app.require_subcommand(1);
  Settings settings;
  // Each command's parser is kept so that, after parsing, the one that was typed can be found.
  std::array<CLI::App*, commands.size()> parsers{};
  for (std::size_t i = 0; i < commands.size(); ++i) {
    parsers[i] = app.add_subcommand(commands[i].name, commands[i].description);
    // All commands bind into the same Settings, so an option several commands share, such as
    // --seed, lands in one member.
    commands[i].setUp(*parsers[i], settings);
  }

  // Results are held back so that a command that fails or finds nothing leaves standard output
  // empty.
  std::ostringstream results;
  int status = StatusDone;
  try {
    checkCommandName(argc, argv);
    // For help, CLI11 throws CallForHelp or CallForAllHelp, which derive from CLI::ParseError, so
    // their handlers must stay ahead of the ParseError one.
    app.parse(argc, argv);
    for (std::size_t i = 0; i < commands.size(); ++i) {
      // The Output fields, in order, are results (buffered), console (err), input (in) and written
      // (out directly), so the paths of files written appear even when the command later fails.
      if (parsers[i]->parsed()) status = commands[i].run(settings, {results, err, in, out});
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
  // Anything other than done, 1 included, drops the buffered results.
  if (status == StatusDone) out << results.str() << std::flush;
  return status;
}
