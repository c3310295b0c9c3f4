#pragma once
// What is on display, in one record: the chain field at the left and the puzzle at the right,
// each with where it came from (a list and its place there, the editor, a paste). The puzzle
// carries its goal, the rules it was made under, its answer count and, with one answer, its
// grade. The screen, the play view, the picture (I), the list saved (S), the links (U) and the
// counters read only this record.

#include <cstdint>
#include <string>

#include "field/field.h"
#include "puzzlegen/puzzle.h"

// Where a thing on display came from.
enum class Source {
  Nothing,  // nothing was put on display yet
  List,     // a list the program made (a search, a generation, a one-answer collection)
  Opened,   // a list read from a file at start-up
  Edited,   // the editor
  Pasted,   // the clipboard
};

// The chain field on display.
struct ChainFieldShown {
  Field field;
  Source source = Source::Nothing;
  std::int32_t index = -1;       // its place in the chain field list (List, Opened)
  std::uint32_t generation = 0;  // which chain field list that was
  bool operator==(const ChainFieldShown&) const = default;
};

// The puzzle lists a puzzle on display can come from.
enum class PuzzleList { Made, OneAnswer };

// The puzzle on display.
struct PuzzleShown {
  Puzzle puzzle;              // without pairs while nothing is on display
  int goal = 0;               // the chain its last pair must fire
  bool realRules = false;     // the rules it was made under: it is counted and played by them
  std::int64_t answers = -1;  // its distinct answers; -1 until counted
  int grade = -1;             // with one answer its grade (1 to 4), else 0; -1 until worked out
  Source source = Source::Nothing;
  PuzzleList list = PuzzleList::Made;
  std::int32_t index = -1;       // its place in that list (List, Opened)
  std::uint32_t generation = 0;  // which list that was
  ChainFieldShown madeFrom;      // the chain field it was made from, as it was on display then

  bool shown() const { return puzzle.pairCount() > 0; }
};

struct OnDisplay {
  ChainFieldShown chainField;
  PuzzleShown puzzle;
};
