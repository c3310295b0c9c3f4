// Where the running program lies, as the platform reports it.

#include <SDL.h>

#include <memory>

#include "kit/kit.h"

namespace kit {

std::string executableFolder() {
  // SDL hands out a copy that the caller frees; it ends in a path separator.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
  return folder ? std::string(folder.get()) : std::string();
}

}  // namespace kit
