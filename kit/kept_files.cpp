// Files the user keeps, read back from regular files only (filesave/ writes them).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit/kit.h"

namespace kit {

bool readRegularFile(const std::string& path, std::size_t mostBytes, std::string& bytes,
                     std::string& error) {
  // A FIFO or a device is refused before it is opened (opening a FIFO waits for a writer), and
  // the opened file is checked again, so one put in its place meanwhile is refused too.
  const auto refuse = [&](std::string reason) {
    error = std::move(reason);
    return false;
  };
  const auto tooLarge = [&] {
    return refuse("larger than " + std::to_string(mostBytes) + " bytes");
  };
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return refuse("not a regular file");
  if (static_cast<std::size_t>(info.st_size) > mostBytes) return tooLarge();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return refuse(std::strerror(errno));
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return refuse("not a regular file");
  }
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int failure = errno;
      ::close(fd);
      return refuse(std::string("cannot be read: ") + std::strerror(failure));
    }
    if (got == 0) break;
    // A file that grew since it was measured is refused as soon as it passes the limit.
    if (bytes.size() + static_cast<std::size_t>(got) > mostBytes) {
      ::close(fd);
      bytes.clear();
      return tooLarge();
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

}  // namespace kit
