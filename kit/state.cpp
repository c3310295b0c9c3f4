// The process-wide kit state and the parts of starting up shared by the window and off-screen
// modes.

#include "kit/state.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "kit/kit.h"

namespace kit::detail {

KitState& state() {
  static KitState kitState;
  return kitState;
}

SDL_Surface* backBuffer() {
  KitState& s = state();
  if (!s.open) return nullptr;
  return s.drawingOntoCanvas ? s.target : s.backBuffer.get();
}

namespace {

// Says once per process that text will not show, and why.
void warnOnce(const std::string& why) {
  static bool warned = false;
  if (warned) return;
  warned = true;
  std::fprintf(stderr, "kit: %s; text will not be drawn\n", why.c_str());
}

}  // namespace

bool startCommon(std::string& error, bool fontNeeded) {
  KitState& s = state();
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error = std::string("cannot start the image loader: ") + IMG_GetError();
    return false;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start the text renderer: ") + TTF_GetError();
    return false;
  }
  s.backBuffer.reset(
      SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_RGB888));
  if (!s.backBuffer) {
    error = std::string("cannot make the frame buffer: ") + SDL_GetError();
    return false;
  }
  SDL_FillRect(s.backBuffer.get(), nullptr, 0);
  std::string noFont;
  s.font = openJapaneseFont(noFont);
  if (!s.font && fontNeeded) {
    error = noFont;
    return false;
  }
  if (!s.font) warnOnce(noFont);
  s.windowClosed = false;
  s.open = true;
  return true;
}

}  // namespace kit::detail
