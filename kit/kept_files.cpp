// Files the user keeps: written whole under a temporary name and then given theirs, never
// replacing one that exists unless asked; and read back from regular files only.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "kit/kit.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

// A name beside `path` that no other writer of this process or another one picks: the process
// id and a count.
std::string temporaryBeside(const std::string& path) {
  static unsigned count = 0;
  const fs::path target(path);
  std::string name(1, '.');
  name.append(target.filename().string())
      .append(".")
      .append(std::to_string(getpid()))
      .append(".")
      .append(std::to_string(++count))
      .append(".part");
  return (target.parent_path() / name).string();
}

// Gives the written temporary file its name: a rename, which replaces atomically; or a hard
// link, which fails when the name exists, so that nothing is replaced.
bool giveName(const std::string& temporary, const std::string& path, bool replace,
              std::string& error) {
  if (replace) {
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  } else if (link(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  error = errno == EEXIST ? path + " exists already"
                          : "cannot write " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace

FileWriter textWriter(std::string text) {
  return [text = std::move(text)](const std::string& temporary, std::string& error) {
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    std::size_t done = 0;
    while (written && done < text.size()) {
      const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
      if (wrote < 0 && errno == EINTR) continue;
      written = wrote > 0;
      if (written) done += static_cast<std::size_t>(wrote);
    }
    if (!written) error = std::strerror(errno);
    if (fd >= 0 && ::close(fd) != 0 && written) {
      error = std::strerror(errno);
      written = false;
    }
    return written;
  };
}

bool writeFileWhole(const std::string& path, bool replace, const FileWriter& write,
                    std::string& error) {
  const std::string temporary = temporaryBeside(path);
  errno = 0;
  if (!write(temporary, error)) {
    // The writer's words name the temporary file; the user knows the file by its own name.
    error =
        "cannot write " + path + ": " + (errno != 0 ? std::string(std::strerror(errno)) : error);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  const bool written = giveName(temporary, path, replace, error);
  // After a rename the temporary name is gone; after a link, or a failure, it goes now.
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return written;
}

std::string writeNewFile(const std::string& folder, const std::string& stem,
                         const std::string& extension, const FileWriter& write,
                         std::string& error) {
  std::error_code made;
  fs::create_directories(folder, made);
  if (made) {
    error = "cannot make the folder " + folder + ": " + made.message();
    return "";
  }
  for (int number = 1; number < 100000; ++number) {
    const std::string path =
        (fs::path(folder) / (stem + "-" + std::to_string(number) + extension)).string();
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored))) continue;
    if (writeFileWhole(path, false, write, error)) return path;
    // Another writer took the name meanwhile: the next number.
    if (!fs::exists(fs::symlink_status(path, ignored))) return "";
  }
  error = "no free name for " + stem + " in " + folder;
  return "";
}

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
