#pragma once
// The one way anything is put on display: from a list (with its place there), or as a puzzle or
// chain field of the user's own (edited, pasted). Each fills the display record whole, and the
// counters and the caption tell from it whether what is shown is still in the list browsed.

#include <cstdint>
#include <string>

#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "ui/browsed_list.h"
#include "ui/on_display.h"

struct UiState;

// Shows the chain field at `index` of the chain field list; false, changing nothing, when the
// list has none there.
bool showChainFieldAt(UiState& state, std::int32_t index);

// Right / Left: shows the chain field `by` places on from the one on display, when there is one
// (no wrapping); from a chain field not in the list, any step shows the list's first.
bool stepChainField(UiState& state, std::int32_t by);

// Shows `field`, which is in no list, as the chain field on display.
void showOwnChainField(UiState& state, const Field& field, Source source);

// True when the chain field on display is the list's, at the place the record names.
bool chainFieldInList(const UiState& state);

// The chain field counter: "index/size" for a chain field of the list, "—/size" otherwise.
std::string chainFieldCounter(const UiState& state);

// The puzzle list N and P browse: the one-answer puzzles while that mode is on, else the puzzles
// made last.
PuzzleList browsedPuzzleList(const UiState& state);
const BrowsedList<Puzzle>& puzzleList(const UiState& state, PuzzleList list);

// Shows the puzzle at `index` of `list` with its goal, rules and origin (a one-answer puzzle
// with its chain field too); false, changing nothing, when the list has none there.
bool showPuzzleAt(UiState& state, PuzzleList list, std::int32_t index);

// N / P: the puzzle `by` places on in the list browsed; from a puzzle not in it, any step shows
// the list's first.
bool stepPuzzle(UiState& state, std::int32_t by);

// Shows `puzzle`, which is in no list, with its goal and rules, as the puzzle on display.
void showOwnPuzzle(UiState& state, const Puzzle& puzzle, int goal, bool realRules, Source source);

// True when the puzzle on display is the browsed list's, at the place the record names.
bool puzzleInList(const UiState& state);

// The puzzle counter: "index/size" of the list browsed, "—/size" for a puzzle not in it.
std::string puzzleCounter(const UiState& state);

// Counts the answers of the puzzle on display under its rules, for its goal, when not yet
// counted, and with one answer works out its grade when not yet known.
void refreshAnswerCount(UiState& state);
