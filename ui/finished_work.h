#pragma once
// What the screen takes from finished work: the chain fields a search found, the puzzles a
// generation made (or word that it made none) and the one-answer puzzles a collection keeps, as
// it finds them. Each runs on the frame thread, whether the work ran on the worker or on this
// thread.

#include <cstdint>
#include <vector>

#include "puzzlegen/puzzle.h"
#include "ui/one_answer_feed.h"

struct UiState;

// When the chain generator's last run found fields, they replace the list, the first is put on
// display and the one-answer mode is left; when it found none, the screen says so and the list
// and the display stay.
void showChainSearchResults(UiState& state);

// The puzzle generator's puzzles become the puzzle list, the first on display, and the
// one-answer mode is left.
void showGeneratedPuzzles(UiState& state);

// After a generation that made nothing: the puzzle list is emptied, the puzzle on display stays
// and the screen says so: with no chain field to make puzzles from, that a search comes first
// (unless a search in this same frame already said it found nothing).
void showNoPuzzlesMade(UiState& state);

// The one-answer puzzles `feed` holds past those the mode lists are added to its list, in the
// order found. With the first of them the mode goes on and shows it with its chain field; later
// ones leave the puzzle on display as it is.
void showOneAnswerPuzzlesFound(UiState& state, const OneAnswerFeed& feed);

// After a collection that ran to its end: its last puzzles are listed as above; when it found
// none, the mode stays off, the display stays, and the screen says what to change.
void endOneAnswerCollection(UiState& state, const OneAnswerFeed& feed);

// After a collection that was stopped: the mode is off, the puzzles made last are on display
// again, and so is the chain field at `chainIndexBefore` when the mode had moved it.
void dropOneAnswerCollection(UiState& state, std::int32_t chainIndexBefore);
