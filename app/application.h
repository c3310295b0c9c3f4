#pragma once
// Start-up, the frame loop and shutdown of the program.

// Loads the five piece images from data/blib/ (relative to the working directory).
void loadPieceImages();

// One pass of the frame loop; false when the window was closed or the screen cannot be cleared.
bool runFrame();

// The whole program: seeds the random source, opens the window, runs the loop until the window
// is closed and shuts down. 0 after an orderly run, -1 when the window cannot be opened.
int runApplication();
