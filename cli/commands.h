#pragma once
// The commands of the command line: each sets its options up on its own parser and runs on what
// was typed. The one table that names them is in cli/cli_app.cpp.

#include "cli/output.h"
#include "cli/settings.h"

namespace CLI {
class App;
}

inline constexpr int StatusDone = 0;
inline constexpr int StatusNothingMade = 1;
inline constexpr int StatusRefused = 2;

// One subcommand: its name and help line, the options it takes, and what it does. A new
// command is one row of the table with its two functions.
struct Command {
  const char* name;
  const char* description;
  void (*setUp)(CLI::App& command, Settings& settings);
  int (*run)(const Settings& settings, Output output);
};

// chains: searches chain fields and prints one per line (cli/chains_command.cpp).
void setUpChains(CLI::App& command, Settings& settings);
int runChains(const Settings& settings, Output output);

// puzzles: makes the puzzles of a chain field and prints one line each.
void setUpPuzzles(CLI::App& command, Settings& settings);
int runPuzzles(const Settings& settings, Output output);

// generate: what the generate button does; prints the chain link and the puzzle link.
void setUpGenerate(CLI::App& command, Settings& settings);
int runGenerate(const Settings& settings, Output output);

// solve: every distinct answer of a puzzle.
void setUpSolve(CLI::App& command, Settings& settings);
int runSolve(const Settings& settings, Output output);

// render: a puzzle, or the puzzles of a list on sheets, as PNG pictures (only where the
// window's drawing is built: KWIZBLIB_RENDER).
void setUpRender(CLI::App& command, Settings& settings);
int runRender(const Settings& settings, Output output);

// collect: the puzzles of every chain field a search finds, with their answer counts.
void setUpCollect(CLI::App& command, Settings& settings);
int runCollect(const Settings& settings, Output output);
