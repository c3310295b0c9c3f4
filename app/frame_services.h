#pragma once
// The two services every frame needs: sampling the keyboard first, pacing the frame last.

// Reads the keyboard and the mouse once for the frame: advances each key's counter (reset to 0
// for a key that is up), and notes the cursor, the buttons and the presses that began.
void updateInput();

// Draws the frame-rate readout, shows the frame and sleeps to hold 60 frames a second.
void paceFrame();
