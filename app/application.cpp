#include "app/application.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/frame_services.h"
#include "chaingen/random_source.h"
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

// Handles are stored untested: an image that failed to load keeps InvalidImage and draws nothing.
void loadPieceImages() {
  AppState& state = appState();
  state.redImage = kit::loadImage("data/blib/blib_red.png");
  state.greenImage = kit::loadImage("data/blib/blib_green.png");
  state.blueImage = kit::loadImage("data/blib/blib_blue.png");
  state.yellowImage = kit::loadImage("data/blib/blib_yellow.png");
  state.ojamaImage = kit::loadImage("data/blib/blib_ojama.png");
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
  seedRandom(static_cast<unsigned>(std::time(nullptr)));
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
