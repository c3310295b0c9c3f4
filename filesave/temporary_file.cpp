#include "filesave/temporary_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include "filesave/write_faults.h"

namespace filesave::detail {

namespace {

// Room kept in a file name for the temporary name's dot, ending and ".part".
constexpr std::size_t LongestKeptName = 200;
constexpr int EndingLength = 12;
constexpr int CreateTries = 16;

// Twelve letters and digits drawn from the system's random source: 71 bits no one can guess.
std::string unpredictableEnding() {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char drawn[EndingLength];
  if (getrandom(drawn, sizeof drawn, 0) != static_cast<ssize_t>(sizeof drawn)) {
    std::random_device device;
    for (unsigned char& byte : drawn) byte = static_cast<unsigned char>(device());
  }
  std::string ending;
  for (unsigned char byte : drawn) ending += Alphabet[byte % (sizeof Alphabet - 1)];
  return ending;
}

// The name cut to a length that leaves room for the rest, at a character's start.
std::string keptPart(const std::string& name) {
  if (name.size() <= LongestKeptName) return name;
  std::size_t length = LongestKeptName;
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return name.substr(0, length);
}

// The planned fault of `step` as the system call's failure: raises a planned signal, and sets
// errno and answers true for a planned error.
bool plannedFailure(WriteStep step) {
  const PlannedFault fault = takePlannedFault(step);
  if (fault.signal != 0) std::raise(fault.signal);
  if (fault.error == 0) return false;
  errno = fault.error;
  return true;
}

std::string systemError() {
  return std::strerror(errno);
}

// Flushes a folder's entries, so that a new name survives a crash; a failure loses nothing that
// was written, so it is not reported.
void syncFolder(const std::string& folder) {
  const int descriptor =
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

TemporaryFile::TemporaryFile(const std::string& folder, const std::string& name, int mode,
                             std::string& error) {
  for (int attempt = 0; attempt < CreateTries; ++attempt) {
    path_ = folder + "." + keptPart(name) + "." + unpredictableEnding() + ".part";
    // The signal's removal must know the name before the file exists.
    removal_.arm(path_);
    if (plannedFailure(WriteStep::Create)) break;
    // Created new or not at all: never an existing file, never through a planted link.
    descriptor_ =
        open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
             mode < 0 ? 0666 : 0600);
    if (descriptor_ >= 0 || errno != EEXIST) break;
  }
  if (descriptor_ < 0) {
    error = systemError();
    removal_.disarm();
    return;
  }
  exists_ = true;
  if (mode >= 0 && fchmod(descriptor_, static_cast<mode_t>(mode)) != 0) {
    error = systemError();
    ::close(descriptor_);
    descriptor_ = -1;
  }
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (exists_) unlink(path_.c_str());
  removal_.disarm();
}

bool TemporaryFile::fill(std::string_view bytes, std::string& error) {
  const auto fail = [&] {
    error = systemError();
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    return false;
  };
  while (!bytes.empty()) {
    std::size_t size = bytes.size();
    const PlannedFault fault = takePlannedFault(WriteStep::Write);
    if (fault.error != 0 || fault.signal != 0) size = (size + 1) / 2;
    const ssize_t wrote = write(descriptor_, bytes.data(), size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return fail();
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
    if (fault.signal != 0) std::raise(fault.signal);
    if (fault.error != 0) {
      errno = fault.error;
      return fail();
    }
    // A write that takes nothing would never end.
    if (wrote == 0) {
      errno = ENOSPC;
      return fail();
    }
  }
  if (plannedFailure(WriteStep::Sync) || fsync(descriptor_) != 0) return fail();
  const bool closeFailed = plannedFailure(WriteStep::Close);
  const int closeError = errno;
  // Closed once whatever close() says: on failure the descriptor is released all the same.
  if (::close(descriptor_) != 0 || closeFailed) {
    descriptor_ = -1;
    if (closeFailed) errno = closeError;
    error = systemError();
    return false;
  }
  descriptor_ = -1;
  if (removal_.signalArrived()) {
    error = "stopped by an end signal";
    return false;
  }
  filled_ = true;
  return true;
}

bool TemporaryFile::renameOver(const std::string& target, std::string& error) {
  if (!filled_ || removal_.signalArrived()) {
    error = filled_ ? "stopped by an end signal" : "the file was not written";
    return false;
  }
  if (plannedFailure(WriteStep::Rename) || std::rename(path_.c_str(), target.c_str()) != 0) {
    error = systemError();
    return false;
  }
  exists_ = false;
  removal_.disarm();
  syncFolder(folderOf(target));
  return true;
}

bool TemporaryFile::linkAs(const std::string& target, bool& taken, std::string& error) {
  taken = false;
  if (!filled_ || removal_.signalArrived()) {
    error = filled_ ? "stopped by an end signal" : "the file was not written";
    return false;
  }
  bool given = !plannedFailure(WriteStep::Rename) && link(path_.c_str(), target.c_str()) == 0;
#ifdef RENAME_NOREPLACE
  // A file system without hard links: a rename that never replaces.
  if (!given && (errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP)) {
    given = renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
    if (given) exists_ = false;
  }
#endif
  if (!given) {
    taken = errno == EEXIST;
    error = systemError();
    return false;
  }
  syncFolder(folderOf(target));
  return true;
}

}  // namespace filesave::detail
