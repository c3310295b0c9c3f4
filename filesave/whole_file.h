#pragma once
// Files the user keeps, written whole or not at all: the bytes go into a new file beside the
// target, under a name no one can guess, created afresh (never an existing file, never through a
// link); every write, the flush to the disk and the close are checked, and only then does the
// file take its name. On any failure the temporary file is removed, the old file stays as it was
// and one line says why; an end signal meanwhile removes the temporary file too.

#include <string>
#include <string_view>

namespace filesave {

// Writes `bytes` as the file `path`, replacing the file there with the same permissions (a new
// file gets those of the umask). A symbolic link is followed to the file it names, which is
// replaced while the link stays. A target that is a folder, no regular file (a FIFO, a device,
// a socket) or read-only is refused. False, with `error` one line ("cannot write PATH: why").
bool replaceFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace filesave
