/*
 * Finds the folder for saved pictures or lists. It tries an override variable first, then the XDG
 * variable, then the matching line of user-dirs.dirs under the config home, and finally a fixed
 * folder under home. userDirectory parses that file's text and accepts only values that begin with
 * $HOME or a slash. picturesFolder and listsFolder only choose the names that keptFolder tries.
 * Nothing is cached, so each call reads the environment and the file again.
 */
#include "startup/kept_folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// The value of an environment variable; empty when unset.
std::string environment(const char* name) {
  // getenv gives null for an unset variable, and building a std::string from null is undefined, so
  // null is mapped to an empty string.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The folder of the user's own choosing, the desktop's, or the fallback under home, in that
// order.
fs::path keptFolder(const char* chosenVariable, const char* xdgKey, const char* fallback) {
  if (std::string chosen = environment(chosenVariable); !chosen.empty()) return chosen;
  if (std::string xdg = environment(xdgKey); !xdg.empty()) return xdg;
  const std::string homeText = environment("HOME");
  // With HOME unset, the fallback becomes relative to the working directory, for example
  // "./Pictures".
  const fs::path home = homeText.empty() ? fs::path(".") : fs::path(homeText);
  const std::string configHome = environment("XDG_CONFIG_HOME");
  const fs::path config = configHome.empty() ? home / ".config" : fs::path(configHome);
  // If the file is missing, the stream has failed and the text reads as empty, so userDirectory
  // finds nothing and home / fallback is used.
  std::ifstream file(config / "user-dirs.dirs");
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (fs::path named = userDirectory(text, xdgKey, home); !named.empty()) return named;
  return home / fallback;
}

}  // namespace

// The first matching line wins. A line matches only if the key is followed at once by =" and the
// line ends in a quote, so a longer key sharing the prefix is skipped. For example,
// XDG_PICTURES_DIR="$HOME/Pics" gives home followed by "/Pics".
fs::path userDirectory(std::string_view userDirs, std::string_view key, const fs::path& home) {
  std::size_t start = 0;
  while (start < userDirs.size()) {
    std::size_t end = userDirs.find('\n', start);
    if (end == std::string_view::npos) end = userDirs.size();
    std::string_view line = userDirs.substr(start, end - start);
    // On the last line end equals the size, so start passes the size and the loop ends.
    start = end + 1;
    if (!line.starts_with(key) || line.substr(key.size()).substr(0, 2) != "=\"") continue;
    line = line.substr(key.size() + 2);
    if (!line.ends_with('"')) continue;
    line.remove_suffix(1);
    // $HOME is replaced by joining strings, not paths, so the slash that follows it in the file is
    // kept as written.
    if (line.starts_with("$HOME")) return home.string() + std::string(line.substr(5));
    if (line.starts_with('/')) return std::string(line);
  }
  return {};
}

fs::path picturesFolder() {
  return keptFolder("KWIZBLIB_IMAGE_DIR", "XDG_PICTURES_DIR", "Pictures");
}

fs::path listsFolder() {
  return keptFolder("KWIZBLIB_LIST_DIR", "XDG_DOCUMENTS_DIR", "Documents");
}
