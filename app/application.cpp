#include "app/application.h"

#include <cstdio>
#include <ctime>
#include <memory>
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
  AppState& state = appState();
  state.redImage = loadPieceImage("data/blib/blib_red.png");
  state.greenImage = loadPieceImage("data/blib/blib_green.png");
  state.blueImage = loadPieceImage("data/blib/blib_blue.png");
  state.yellowImage = loadPieceImage("data/blib/blib_yellow.png");
  state.ojamaImage = loadPieceImage("data/blib/blib_ojama.png");
}

void shutdownWidgets() {
  AppState& state = appState();
  state.chainNumComboBox.reset();
  for (std::unique_ptr<ButtonDx>& button : state.colorStepButtons) button.reset();
  state.colorStepButtons.clear();
  state.turnNumComboBox.reset();
  state.generateButton.reset();
}

bool runFrame() {
  if (!kit::processMessages()) return false;
  if (!kit::clearScreen()) return false;
  updateInput();
  updateFrame();
  drawFrame();
  paceFrame();
  return true;
}

// The console is the process's standard output.
int runApplication() {
  appState().random.reseed(static_cast<unsigned>(std::time(nullptr)));
  std::string error;
  if (!kit::openWindow(WindowTitle, error)) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot start: %s\n", oneLine(error).c_str());
    return -1;
  }
  loadPieceImages();
  setupWidgets();
  while (runFrame()) {
  }
  shutdownWidgets();
  kit::close();
  return 0;
}
