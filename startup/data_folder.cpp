/*
 * Finds the folder that holds the window's data files. dataFolderPlaces gathers the environment's
 * choice, the working directory and the build's install paths; dataFolderCandidates orders them;
 * firstDataFolderHolding returns the first candidate holding every needed file.
 */
#include "startup/data_folder.h"

#include <cstdlib>
#include <system_error>

#ifndef KWIZBLIB_INSTALLED_DATA_FROM_BIN
// A build may define either path; the relative one is joined to the executable's folder below.
#define KWIZBLIB_INSTALLED_DATA_FROM_BIN "../share/kwizblib"
#endif
#ifndef KWIZBLIB_INSTALLED_DATA
#define KWIZBLIB_INSTALLED_DATA "/usr/local/share/kwizblib"
#endif

namespace fs = std::filesystem;

std::vector<fs::path> dataFolderCandidates(const DataFolderPlaces& places) {
  // A chosen folder replaces every other, even one missing files.
  if (places.chosen) return {*places.chosen};
  std::vector<fs::path> candidates{places.workingFolder / "data"};
  if (places.executableFolder) {
    candidates.push_back(*places.executableFolder / "data");
    candidates.push_back(
        (*places.executableFolder / places.installedFromExecutable).lexically_normal());
  }
  candidates.push_back(places.installed);
  return candidates;
}

std::optional<fs::path> firstDataFolderHolding(const std::vector<fs::path>& candidates,
                                               const std::vector<fs::path>& needed) {
  for (const fs::path& folder : candidates) {
    bool holdsAll = true;
    for (const fs::path& file : needed) {
      std::error_code ignored;
      // A check that fails with an error counts as a missing file, so that folder is skipped.
      holdsAll = holdsAll && fs::is_regular_file(folder / file, ignored);
    }
    if (holdsAll) return folder;
  }
  return std::nullopt;
}

DataFolderPlaces dataFolderPlaces(const std::optional<fs::path>& executableFolder) {
  DataFolderPlaces places;
  const char* chosen = std::getenv("KWIZBLIB_DATA_DIR");
  // An empty variable counts as unset.
  if (chosen != nullptr && *chosen != '\0') places.chosen = fs::path(chosen);
  std::error_code failed;
  places.workingFolder = fs::current_path(failed);
  // An unreadable working directory falls back to ".".
  if (failed) places.workingFolder = ".";
  places.executableFolder = executableFolder;
  places.installedFromExecutable = KWIZBLIB_INSTALLED_DATA_FROM_BIN;
  places.installed = KWIZBLIB_INSTALLED_DATA;
  return places;
}
