#pragma once
// What the screen takes from finished work: the chain fields a search found, the puzzles a
// generation made (or word that it made none) and the one-answer puzzles a collection keeps, as
// it finds them. Each runs on the frame thread, whether the work ran on the worker or on this
// thread.

#include <string>
#include <vector>

#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "ui/on_display.h"

class OneAnswerFeed;
struct UiState;

// When a search found fields (the random source as the search left it), they replace the list,
// the random source is kept with them for the collections of the list, the first is put on
// display and the one-answer mode is left; when it found none, the screen says so and the list and
// the display stay.
void showChainSearchResults(UiState& state, std::vector<Field> found);

// Puzzles made from `madeFrom` under the given rules become the puzzle list, the first on
// display, and the one-answer mode is left.
void showGeneratedPuzzles(UiState& state, std::vector<Puzzle> made, const ChainFieldShown& madeFrom,
                          bool realRules);

// After a generation that made nothing: lists and display stay, and the screen says `why`
// (unless a search in this same frame already said it found nothing).
void showNoPuzzlesMade(UiState& state, const std::string& why);
