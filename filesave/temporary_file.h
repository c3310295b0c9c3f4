#pragma once
// A file being written beside the one it will become, under a name no other program can guess or
// take, until it is given that name or removed.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "filesave/end_signal_cleanup.h"

namespace filesave::detail {

class TemporaryFile {
 public:
  // Creates an empty file in `folder` (empty for the working folder, else ending in '/') named
  // after `name` with an unpredictable ending, with exactly the permissions `mode` (or, when
  // `mode` is negative, those of a new file under the umask); never through a link and never
  // under a name that exists. created() tells; `error` says why not.
  TemporaryFile(const std::string& folder, const std::string& name, int mode, std::string& error);
  // Removes the file unless it was renamed.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return descriptor_ >= 0; }
  const std::string& path() const { return path_; }

  // Writes all of `bytes`, then flushes them to the disk and closes the file; false, with
  // `error` saying why, on any failure (or an end signal meanwhile).
  bool fill(std::string_view bytes, std::string& error);

  // Gives the filled file the name `target`, replacing the file there; false, with `error`.
  bool renameOver(const std::string& target, std::string& error);

  // Gives the filled file the name `target` as well when no file has it; false with `taken`
  // when one has, else false with `error` on a failure. The temporary name still goes.
  bool linkAs(const std::string& target, bool& taken, std::string& error);

 private:
  RemovedOnEndSignal removal_;  // first made, last gone: it outlives the file's removal
  std::string path_;
  int descriptor_ = -1;
  bool exists_ = false;  // created and not yet renamed: removed at the end
  bool filled_ = false;
};

// Folder part of `path` ("" or ending in '/') and its last part.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

}  // namespace filesave::detail
