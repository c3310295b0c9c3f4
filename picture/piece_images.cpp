/*
 * Finds the data folder whose blib subfolder holds all five piece images and loads each image from
 * there. A failed load does not stop the rest: it adds a path and a reason to the caller's list.
 */
#include "picture/piece_images.h"

#include <filesystem>
#include <optional>

#include "startup/data_folder.h"

namespace {

// The order must match the assignments in loadPieceImagesFromDataFolder (red, green, blue, yellow,
// ojama); reordering it swaps colours.
constexpr const char* Names[] = {"blib_red.png", "blib_green.png", "blib_blue.png",
                                 "blib_yellow.png", "blib_ojama.png"};

kit::ImageHandle loadPieceImage(const std::filesystem::path& folder, const char* name,
                                std::vector<std::string>& unloaded) {
  const std::string path = (folder / "blib" / name).string();
  std::string why;
  const kit::ImageHandle image = kit::loadImage(path, &why);
  // The handle is still returned on failure, so its field holds InvalidImage and the drawing code
  // skips those pieces.
  if (image == kit::InvalidImage) unloaded.push_back(path + " (" + why + ")");
  return image;
}

}  // namespace

PieceImages loadPieceImagesFromDataFolder(std::vector<std::string>& unloaded) {
  std::vector<std::filesystem::path> needed;
  for (const char* name : Names) needed.push_back(std::filesystem::path("blib") / name);
  // An empty executable folder is passed on as no folder, so the data folder places are looked up
  // without it.
  const std::string executable = kit::executableFolder();
  const std::vector<std::filesystem::path> candidates = dataFolderCandidates(dataFolderPlaces(
      executable.empty() ? std::nullopt : std::optional<std::filesystem::path>(executable)));
  // With no folder holding them all, the first place is read, so each missing image is named.
  const std::filesystem::path folder =
      firstDataFolderHolding(candidates, needed).value_or(candidates.front());
  PieceImages images;
  // Every image is tried even after one fails, so `unloaded` names each missing image.
  images.red = loadPieceImage(folder, Names[0], unloaded);
  images.green = loadPieceImage(folder, Names[1], unloaded);
  images.blue = loadPieceImage(folder, Names[2], unloaded);
  images.yellow = loadPieceImage(folder, Names[3], unloaded);
  images.ojama = loadPieceImage(folder, Names[4], unloaded);
  return images;
}
