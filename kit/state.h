#pragma once
// The one process-wide kit state: what is open, the back buffer, the image table and the font.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/sdl_handles.h"

namespace kit::detail {

// A loaded image and its most recent stretched copy (images are mostly drawn at one size).
struct Image {
  SurfacePtr original;
  SurfacePtr stretched;
};

struct KitState {
  bool open = false;
  bool windowClosed = false;
  WindowPtr window;  // empty in off-screen mode
  SurfacePtr backBuffer;
  std::vector<Image> images;
  FontPtr font;
  // What went down since the last message processing, by PC scan code, and the left button.
  std::array<std::uint8_t, 256> keysWentDown{};
  bool leftButtonWentDown = false;
  bool rightButtonWentDown = false;
};

KitState& state();

// The back buffer when the kit is open, else null.
SDL_Surface* backBuffer();

// Starts SDL_image and SDL_ttf, makes the back buffer and loads the font. False, with `error`
// set, on failure (the caller then closes the kit).
bool startCommon(std::string& error);

// The PC scan code of an SDL scan code; 0 for a key the keyboard state does not show.
int pcScanCode(SDL_Scancode code);

// Makes SIGTERM and SIGINT ask the kit to end, and forgets an earlier request.
void catchEndSignals();

// Puts back the signal handlers that were there before catchEndSignals().
void releaseEndSignals();

// True once SIGTERM or SIGINT arrived after catchEndSignals().
bool endSignalArrived();

// Opens a regular file for reading, close-on-exec, as a stream that closes the file when freed.
// Null, with SDL's error set, when the file is missing or not a regular file (never opened then).
SDL_RWops* openRegularFile(const std::string& path);

// Opens the font that shows Japanese text, found through fontconfig; empty when there is none.
FontPtr openJapaneseFont();

}  // namespace kit::detail
