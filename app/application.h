#pragma once
// Start-up, the frame loop and shutdown of the program.

#include <optional>
#include <string>

// Loads the five piece images from blib/ of the first data folder that holds them all (see
// startup/data_folder.h); with none, from the first place looked at.
void loadPieceImages();

// One pass of the frame loop; false when the window was closed or the screen cannot be cleared.
bool runFrame();

// The whole program: seeds the random source (with `seed`, else the clock), reads the list of
// `open` when given, opens the window, prints the seed in use (and the note on placeholder link
// hosts), shows that list, runs the loop until the window is closed and shuts down. 0 after an
// orderly run, -1 when the window cannot be opened, 2 when the list cannot be read or shown
// (one line on standard error; no window opens).
int runApplication(std::optional<unsigned> seed = std::nullopt,
                   const std::optional<std::string>& open = std::nullopt);
