#pragma once
// The one process-wide kit state: what is open, the back buffer, the image table and the font.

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
};

KitState& state();

// The back buffer when the kit is open, else null.
SDL_Surface* backBuffer();

// Starts SDL_image and SDL_ttf, makes the back buffer and loads the font. False, with `error`
// set, on failure (the caller then closes the kit).
bool startCommon(std::string& error);

// Opens the font that shows Japanese text, found through fontconfig; empty when there is none.
FontPtr openJapaneseFont();

}  // namespace kit::detail
