#pragma once
// The lists the user keeps from the window: the list on display as the lines the command line
// prints (key S), a list read back shown for browsing (--open), and the puzzle on display as a
// picture (key I). Files go to the folders of startup/kept_folders.h.

#include <string>

#include "lists/list_lines.h"

struct UiState;

// The list on display: the list the puzzle on display belongs to (the one-answer puzzles as
// collect --design lines, each with its chain field, one answer and its extra pieces; or the
// puzzles made last), else the
// chain fields of the last search. A list with no entries when there is nothing yet.
KeptList listOnDisplay(const UiState& state);

// Why the window cannot show the list, naming the first line at fault; empty when it can. A
// collected list shows only when each puzzle has one answer (as collect --unique prints them).
std::string keptListRefusal(const KeptList& list);

// Shows a list the window can show (see keptListRefusal), the first entry on display, as a
// search, a puzzle generation or a one-answer collection would have left it. Chain fields
// replace the chain field list and empty the puzzles; puzzles replace the puzzles, with the
// chain field their answers build on the left; a collected list is browsed as the one-answer
// mode browses, its distinct chain fields as the chain field list.
void showKeptList(UiState& state, const KeptList& list);

// Reads the list of a file the window can show; false, with `error` one line, "PATH: why" (the
// path's control characters escaped), when the file cannot be read, is larger than a list can
// be, is no list, or is one the window cannot show.
bool readKeptListFile(const std::string& path, KeptList& list, std::string& error);

// Key S: writes the list on display into a new file of the lists folder and prints its path
// (">一覧保存:PATH"); with nothing to save, or when writing fails, says so and writes nothing.
void saveListOnDisplay(UiState& state);

// Key I: writes the puzzle on display as a PNG picture, drawn as `kwizblib-cli render` draws
// it, into a new file of the pictures folder and prints its path (">画像保存:PATH").
void savePuzzlePicture(UiState& state);
