#pragma once
// The two services every frame needs: sampling the keyboard first, pacing the frame last.

// Reads the keyboard once and advances each key's counter (reset to 0 for a key that is up).
void updateInput();

// Draws the frame-rate readout, shows the frame and sleeps to hold 60 frames a second.
void paceFrame();
