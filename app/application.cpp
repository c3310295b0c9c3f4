#include "app/application.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/frame_services.h"
#include "export/link_hosts.h"
#include "kit/kit.h"
#include "picture/piece_images.h"
#include "ui/background_work.h"
#include "ui/commands.h"
#include "ui/frame_drawing.h"
#include "ui/kept_lists.h"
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

void loadPieceImages() {
  std::vector<std::string> unloaded;
  appState().ui.images = loadPieceImagesFromDataFolder(unloaded);
  for (const std::string& path : unloaded) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot load %s; its pieces are not drawn\n",
                 path.c_str());
  }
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
int runApplication(std::optional<unsigned> seed, const std::optional<std::string>& open) {
  std::string error;
  KeptList opened;
  if (open && !readKeptListFile(*open, opened, error)) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot open %s\n", oneLine(error).c_str());
    return 2;
  }
  const unsigned used = seed.value_or(static_cast<unsigned>(std::time(nullptr)));
  appState().ui.random.reseed(used);
  if (!kit::openWindow(WindowTitle, error)) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot start: %s\n", oneLine(error).c_str());
    return -1;
  }
  // The seed lets a session be replayed; its first generation is the command line's generate.
  std::cout << ">シード:" << used << '\n';
  if (const std::string note = placeholderHostNote(); !note.empty()) {
    std::cout << "KwizBlibGenerator: " << note << '\n';
  }
  std::cout << std::flush;
  loadPieceImages();
  setupWidgets(appState().ui);
  if (open) showKeptList(appState().ui, opened);
  while (runFrame()) {
  }
  stopWork(appState().ui);  // a closed window does not wait for a long search to end
  shutdownWidgets(appState().ui);
  kit::close();
  return 0;
}
