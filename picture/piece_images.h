#pragma once
// The five piece images, loaded from the data folder, for the window and the pictures alike.

#include <string>
#include <vector>

#include "kit/kit.h"

// The five piece images; kit::InvalidImage for one not loaded (its pieces are not drawn).
struct PieceImages {
  kit::ImageHandle red = kit::InvalidImage;
  kit::ImageHandle green = kit::InvalidImage;
  kit::ImageHandle blue = kit::InvalidImage;
  kit::ImageHandle yellow = kit::InvalidImage;
  kit::ImageHandle ojama = kit::InvalidImage;
};

// The piece images loaded (the kit being open) from blib/ of the first data folder that holds
// all five (see startup/data_folder.h), or from the first place looked at when none does.
// `unloaded` gets, for each image that could not be loaded, its path and why in brackets.
PieceImages loadPieceImagesFromDataFolder(std::vector<std::string>& unloaded);
