#include "app/application.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "app/app_state.h"
#include "app/frame_services.h"
#include "kit/kit.h"
#include "ui/commands.h"
#include "ui/frame_drawing.h"
#include "ui/widget_setup.h"

namespace {

constexpr const char* WindowTitle = "KwizBlibGenerator";

// The error on one line, whatever line ends the kit's message holds.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

namespace {

// Loads one piece image; a file that fails to load is said once on standard error and keeps
// InvalidImage, so pieces of that colour are simply not drawn.
kit::ImageHandle loadPieceImage(const char* path) {
  const kit::ImageHandle image = kit::loadImage(path);
  if (image == kit::InvalidImage) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot load %s; its pieces are not drawn\n", path);
  }
  return image;
}

}  // namespace

void loadPieceImages() {
  PieceImages& images = appState().ui.images;
  images.red = loadPieceImage("data/blib/blib_red.png");
  images.green = loadPieceImage("data/blib/blib_green.png");
  images.blue = loadPieceImage("data/blib/blib_blue.png");
  images.yellow = loadPieceImage("data/blib/blib_yellow.png");
  images.ojama = loadPieceImage("data/blib/blib_ojama.png");
}

bool runFrame() {
  if (!kit::processMessages()) return false;
  if (!kit::clearScreen()) return false;
  updateInput();
  updateFrame(appState().ui);
  drawFrame(appState().ui);
  paceFrame();
  return true;
}

// The console is the process's standard output.
int runApplication() {
  appState().ui.random.reseed(static_cast<unsigned>(std::time(nullptr)));
  std::string error;
  if (!kit::openWindow(WindowTitle, error)) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot start: %s\n", oneLine(error).c_str());
    return -1;
  }
  loadPieceImages();
  setupWidgets(appState().ui);
  while (runFrame()) {
  }
  shutdownWidgets(appState().ui);
  kit::close();
  return 0;
}
