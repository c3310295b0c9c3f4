#pragma once
// The one-answer mode: the puzzles browsed are the one-answer puzzles the designer made from
// every chain field of the last search (some with extra pieces in their start field), and
// browsing to one shows its chain field as well. The mode goes on with the first one found,
// while the work still runs; its list grows as more are made.

#include <cstdint>
#include <vector>

#include "puzzlegen/puzzle.h"
#include "solver/effort.h"
#include "ui/browsed_list.h"

struct UiState;

struct OneAnswerMode {
  bool on = false;
  // The puzzles with exactly one answer, in the order of their chain fields.
  BrowsedList<Puzzle> puzzles;
  // Entry i: the place in the chain field list of the chain field puzzle i was made from.
  std::vector<std::int32_t> chainIndices;
  // Which chain field list those places are in.
  std::uint32_t chainFieldsGeneration = 0;
  // The rules the puzzles were found to have one answer under.
  bool realRules = false;
  // False for a list opened from a file: its counts were made under rules the window cannot
  // tell, so each puzzle is counted again when shown.
  bool countedHere = true;
  // For a list opened from a file with "effort E grade G" columns: entry i is puzzle i's figure,
  // as its line gave it (checked when read). Empty otherwise.
  std::vector<Effort> openedEfforts;
};

// Turns the mode off and empties its list, keeping what is on display (no longer counted as the
// list's); N and P browse the puzzles made last again.
void leaveOneAnswerMode(UiState& state);
