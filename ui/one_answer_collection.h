#pragma once
// The window's one-answer collection (key O): the collection of collect/designed_puzzles.h run
// on the worker over the chain field list, its puzzles listed as they are kept.

#include <cstdint>

#include "ui/on_display.h"

class OneAnswerFeed;
struct UiState;

// Starts collecting the one-answer puzzles of every chain field on the list, drawing from the
// random source as it stood when the search that made the list ended, so the same search and
// settings give the same list every time (the list `collect --design` prints with the same seed
// and settings). Each puzzle is listed as soon as it is kept (showWorkInProgress), the first
// turning the one-answer mode on. When it ends with none, the mode stays off and the screen says
// so. False while work runs.
bool startOneAnswerCollection(UiState& state);

// While a collection runs: lists the one-answer puzzles it kept since the last frame.
void showWorkInProgress(UiState& state);

// The one-answer puzzles `feed` holds past those the mode lists are added to its list, in the
// order kept. With the first of them the mode goes on and shows it with its chain field; later
// ones leave the puzzle on display as it is.
void showOneAnswerPuzzlesFound(UiState& state, const OneAnswerFeed& feed);

// After a collection that ran to its end: its last puzzles are listed as above; when it found
// none, the mode stays off, the display stays, and the screen says what to change.
void endOneAnswerCollection(UiState& state, const OneAnswerFeed& feed);

// After a collection that was stopped: the mode is off, and what was on display before it
// (`before`) is on display again when the mode had changed it.
void dropOneAnswerCollection(UiState& state, const OnDisplay& before);
