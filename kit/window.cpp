// Opening and closing the kit (window or off-screen), window events and showing the frame.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "kit/state.h"

namespace kit {

using detail::state;

namespace {

// Picks the video drivers that show a real window, unless the user chose one: without this, SDL
// falls back to an invisible off-screen driver when there is no display, and the program would
// run unseen instead of saying that it cannot open its window.
void chooseWindowDrivers() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen != nullptr && *chosen != '\0') return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland != nullptr && *wayland != '\0' ? "wayland,x11" : "x11");
}

// Why no window could be opened, in the user's terms where we can tell.
std::string windowError() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool noDisplay =
      (display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0');
  if (noDisplay) return "cannot open the window: no display (DISPLAY is not set)";
  return std::string("cannot open the window: ") + SDL_GetError();
}

// Starts the parts shared by both modes, or undoes everything when that fails.
bool finishOpening(std::string& error) {
  if (detail::startCommon(error)) {
    detail::catchEndSignals();
    return true;
  }
  close();
  return false;
}

// Reads the pending window events: a close request, and the keys and buttons that went down.
void readEvents(detail::KitState& s) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_KEYDOWN:
        // Held keys repeat; only the first press of a hold counts.
        if (event.key.repeat == 0) {
          const int code = detail::pcScanCode(event.key.keysym.scancode);
          s.keysWentDown[static_cast<std::size_t>(code)] = 1;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) s.leftButtonWentDown = true;
        if (event.button.button == SDL_BUTTON_RIGHT) s.rightButtonWentDown = true;
        break;
      case SDL_QUIT:
        s.windowClosed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) s.windowClosed = true;
        break;
      case SDL_DROPFILE:
      case SDL_DROPTEXT:
        SDL_free(event.drop.file);  // dropped files are accepted and not used
        break;
      default:
        break;
    }
  }
}

}  // namespace

bool openWindow(const std::string& title, std::string& error) {
  if (state().open) close();
  // The frame is one 640 x 480 picture copied to the window: the system's plain framebuffer is
  // enough, and no GPU driver gets loaded for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A small tool window: the desktop's compositor keeps running while it is open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The kit catches SIGTERM and SIGINT itself (see catchEndSignals), in both modes alike.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  chooseWindowDrivers();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = windowError();
    SDL_Quit();
    return false;
  }
  state().window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, ScreenWidth, ScreenHeight,
                                        SDL_WINDOW_SHOWN));
  if (!state().window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    SDL_Quit();
    return false;
  }
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  SDL_EventState(SDL_DROPTEXT, SDL_ENABLE);
  return finishOpening(error);
}

bool openOffscreen(std::string& error) {
  if (state().open) close();
  // No subsystem: the off-screen buffer is a plain surface and needs no display.
  if (SDL_Init(0) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  return finishOpening(error);
}

bool openForPictures(std::string& error) {
  if (state().open) close();
  if (SDL_Init(0) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  if (detail::startCommon(error, true)) return true;
  close();
  return false;
}

void close() {
  detail::KitState& s = state();
  if (s.open) detail::releaseEndSignals();
  s.open = false;
  s.drawingOntoCanvas = false;
  s.target = nullptr;
  s.scale = 1;
  s.images.clear();
  s.font.reset();
  s.backBuffer.reset();
  s.window.reset();
  s.windowClosed = false;
  s.keysWentDown.fill(0);
  s.leftButtonWentDown = false;
  s.rightButtonWentDown = false;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

bool processMessages() {
  detail::KitState& s = state();
  if (!s.open) return false;
  s.keysWentDown.fill(0);
  s.leftButtonWentDown = false;
  s.rightButtonWentDown = false;
  if (s.window) readEvents(s);
  // Checked after the events, so a signal that arrived while they were read ends the kit now.
  if (detail::endSignalArrived()) s.windowClosed = true;
  return !s.windowClosed;
}

void showFrame() {
  detail::KitState& s = state();
  if (!s.open || !s.window) return;
  // Asked for each frame: the window surface is remade when the window changes.
  SDL_Surface* screen = SDL_GetWindowSurface(s.window.get());
  if (screen == nullptr) return;
  SDL_BlitSurface(s.backBuffer.get(), nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(s.window.get());
}

}  // namespace kit
