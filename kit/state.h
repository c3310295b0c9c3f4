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
  // Where drawing goes while a canvas is drawn onto (else the back buffer), and its scale.
  bool drawingOntoCanvas = false;
  SDL_Surface* target = nullptr;  // null for a canvas whose pixels could not be made
  int scale = 1;
  // What went down since the last message processing, by PC scan code, and the left button.
  std::array<std::uint8_t, 256> keysWentDown{};
  bool leftButtonWentDown = false;
  bool rightButtonWentDown = false;
};

KitState& state();

// Pixel size of the text at scale 1: lines 20 pixels apart stay clear of each other.
inline constexpr int FontSize = 16;

// What drawing goes onto when the kit is open: the canvas drawn onto, else the back buffer; null
// when the kit is closed.
SDL_Surface* backBuffer();

// One pixel of the surface as 0xRRGGBB; 0 outside it or for no surface.
std::uint32_t pixelOf(const SDL_Surface* source, int x, int y);

// A position or size in drawing units as pixels of what drawing goes onto.
inline int scaled(int units) {
  return units * state().scale;
}

// Starts SDL_image and SDL_ttf, makes the back buffer and loads the font. Without a font, says
// once on standard error that text will not be drawn, or, when `fontNeeded`, fails. False, with
// `error` set, on failure (the caller then closes the kit).
bool startCommon(std::string& error, bool fontNeeded = false);

// The PC scan code of an SDL scan code; 0 for a key the keyboard state does not show.
int pcScanCode(SDL_Scancode code);

// Makes SIGTERM and SIGINT ask the kit to end, and forgets an earlier request.
void catchEndSignals();

// Puts back the signal handlers that were there before catchEndSignals().
void releaseEndSignals();

// True once SIGTERM or SIGINT arrived after catchEndSignals().
bool endSignalArrived();

// Opens a regular file for reading, close-on-exec, as a stream that closes the file when freed.
// Null, with SDL's error saying why (without the path), when the file is missing or not a
// regular file (never opened then).
SDL_RWops* openRegularFile(const std::string& path);

// Opens the font that shows Japanese text, found through fontconfig; empty, with `why` set,
// when there is none.
FontPtr openJapaneseFont(std::string& why);

}  // namespace kit::detail
