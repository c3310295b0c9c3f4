#pragma once
// Where the window finds its data (the piece images under blib/): the places it looks, in
// order, and the first that holds everything it needs.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The places a data folder may be, as the platform and the build know them.
struct DataFolderPlaces {
  std::optional<std::filesystem::path> chosen;            // KWIZBLIB_DATA_DIR, when set
  std::filesystem::path workingFolder;                    // the working directory
  std::optional<std::filesystem::path> executableFolder;  // nothing when unknown
  std::filesystem::path installedFromExecutable;          // e.g. ../share/kwizblib
  std::filesystem::path installed;                        // the install prefix's data folder
};

// The folders to look in, in order: only the chosen one when there is one; else the working
// directory's data/, the executable's data/ (a build tree), the installed folder beside the
// executable, then the installed folder of the build's prefix.
std::vector<std::filesystem::path> dataFolderCandidates(const DataFolderPlaces& places);

// The first candidate that holds every needed file (paths relative to the folder).
std::optional<std::filesystem::path> firstDataFolderHolding(
    const std::vector<std::filesystem::path>& candidates,
    const std::vector<std::filesystem::path>& needed);

// The places of this process: the environment, the working directory, the executable's folder
// as given, and the build's install folders.
DataFolderPlaces dataFolderPlaces(const std::optional<std::filesystem::path>& executableFolder);
