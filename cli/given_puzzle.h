#pragma once
// A puzzle typed on the command line, by solve and render alike: a start field with its pairs
// (--field, --pairs) or a puzzle link (--link), and the chain it asks for (--chain).

#include <string>
#include <vector>

#include "cli/settings.h"
#include "field/field.h"
#include "field/pair.h"

namespace CLI {
class App;
}

struct GivenPuzzle {
  Field field;
  std::vector<PairColors> pairs;  // in play order
  int goal = 0;
};

// Sets up --field, --pairs, --link and --chain on the command.
void addGivenPuzzle(CLI::App& command, Settings& settings);

// The puzzle the options give. Without --chain the goal is the link's closing digit, or for
// --field what that digit would say. Refuses (BadInput) a malformed or unsolvable puzzle, and
// options that give none (`command` names the command in that message).
GivenPuzzle givenPuzzleFrom(const Settings& settings, const char* command);
