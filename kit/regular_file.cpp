// Opening the files the kit reads (images, the font): only regular files, and close-on-exec, so
// a program started from here (the browser) holds none of them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kit/state.h"

namespace kit::detail {

namespace {

// True for a regular file; false, with SDL's error set, for anything else.
bool isRegular(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return true;
  SDL_SetError("it is not a regular file");
  return false;
}

}  // namespace

SDL_RWops* openRegularFile(const std::string& path) {
  // A FIFO or a device is refused before it is opened: opening a FIFO for reading waits for a
  // writer, and a device may never end.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    SDL_SetError("%s", std::strerror(errno));
    return nullptr;
  }
  if (!isRegular(info)) return nullptr;
  // Non-blocking, so that a FIFO put in the file's place meanwhile cannot hold the open up; the
  // opened file is checked again.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    SDL_SetError("%s", std::strerror(errno));
    return nullptr;
  }
  if (fstat(fd, &info) != 0 || !isRegular(info)) {
    ::close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    SDL_SetError("%s", std::strerror(errno));
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  if (stream == nullptr) std::fclose(file);
  return stream;
}

}  // namespace kit::detail
