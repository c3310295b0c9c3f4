#include "filesave/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "filesave/temporary_file.h"

namespace filesave {

namespace {

using detail::folderOf;

// As many links as the system follows in one path.
constexpr int MostLinks = 40;

// The path the links at `path` lead to (itself when it is no link), in `followed`; false, with
// `error`, when a link cannot be read or they go round.
bool followLinks(const std::string& path, std::string& followed, std::string& error) {
  followed = path;
  for (int hop = 0; hop < MostLinks; ++hop) {
    struct stat info {};
    if (lstat(followed.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 2);
    const ssize_t length = readlink(followed.c_str(), target.data(), target.size());
    if (length < 0) {
      error = std::strerror(errno);
      return false;
    }
    const std::string named(target.data(), static_cast<std::size_t>(length));
    // A relative link names a file from the link's own folder.
    followed = !named.empty() && named.front() == '/' ? named : folderOf(followed) + named;
  }
  error = std::strerror(ELOOP);
  return false;
}

// Why the existing file `info` describes may not be replaced; empty when it may.
std::string refusalOf(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "it is a folder";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file (a FIFO, a device or a socket)";
  // No write permission for anyone, or none for this user: read-only, even to the superuser.
  if ((info.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) return "it is read-only";
  return "";
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes, std::string& error) {
  const auto fail = [&](const std::string& why) {
    error = "cannot write " + path + ": " + why;
    return false;
  };
  if (path.empty()) return fail("no file is named");
  if (path.back() == '/') return fail("it names a folder; name a file in it");
  std::string why;
  std::string target;
  if (!followLinks(path, target, why)) return fail(why);
  int mode = -1;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0) {
    why = refusalOf(target, info);
    if (!why.empty()) return fail(why);
    mode = static_cast<int>(info.st_mode & 07777);
  } else if (errno != ENOENT) {
    return fail(std::strerror(errno));
  }
  detail::TemporaryFile temporary(folderOf(target), detail::nameOf(target), mode, why);
  if (!temporary.created() || !temporary.fill(bytes, why) || !temporary.renameOver(target, why)) {
    return fail(why);
  }
  return true;
}

}  // namespace filesave
