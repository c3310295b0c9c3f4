// The process-wide kit state and the parts of starting up shared by the window and off-screen
// modes.

#include "kit/state.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "kit/kit.h"

namespace kit::detail {

KitState& state() {
  static KitState kitState;
  return kitState;
}

SDL_Surface* backBuffer() {
  KitState& s = state();
  return s.open ? s.backBuffer.get() : nullptr;
}

bool startCommon(std::string& error) {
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
  s.font = openJapaneseFont();
  s.windowClosed = false;
  s.open = true;
  return true;
}

}  // namespace kit::detail
