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
#include "startup/data_folder.h"
#include "ui/background_work.h"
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
kit::ImageHandle loadPieceImage(const std::filesystem::path& folder, const char* name) {
  const std::string path = (folder / "blib" / name).string();
  const kit::ImageHandle image = kit::loadImage(path);
  if (image == kit::InvalidImage) {
    std::fprintf(stderr, "KwizBlibGenerator: cannot load %s; its pieces are not drawn\n",
                 path.c_str());
  }
  return image;
}

}  // namespace

void loadPieceImages() {
  constexpr const char* Names[] = {"blib_red.png", "blib_green.png", "blib_blue.png",
                                   "blib_yellow.png", "blib_ojama.png"};
  std::vector<std::filesystem::path> needed;
  for (const char* name : Names) needed.push_back(std::filesystem::path("blib") / name);
  const std::string executable = kit::executableFolder();
  const std::vector<std::filesystem::path> candidates = dataFolderCandidates(dataFolderPlaces(
      executable.empty() ? std::nullopt : std::optional<std::filesystem::path>(executable)));
  // With no folder holding them all, the first place is read, so each missing image is named.
  const std::filesystem::path folder =
      firstDataFolderHolding(candidates, needed).value_or(candidates.front());
  PieceImages& images = appState().ui.images;
  images.red = loadPieceImage(folder, Names[0]);
  images.green = loadPieceImage(folder, Names[1]);
  images.blue = loadPieceImage(folder, Names[2]);
  images.yellow = loadPieceImage(folder, Names[3]);
  images.ojama = loadPieceImage(folder, Names[4]);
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
int runApplication(std::optional<unsigned> seed) {
  const unsigned used = seed.value_or(static_cast<unsigned>(std::time(nullptr)));
  appState().ui.random.reseed(used);
  std::string error;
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
  while (runFrame()) {
  }
  stopWork(appState().ui);  // a closed window does not wait for a long search to end
  shutdownWidgets(appState().ui);
  kit::close();
  return 0;
}
