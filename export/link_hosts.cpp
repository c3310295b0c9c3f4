#include "export/link_hosts.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

#ifndef KWIZBLIB_PUZZLE_LINK_HOST
#define KWIZBLIB_PUZZLE_LINK_HOST "puzzle-simulator.example"
#endif
#ifndef KWIZBLIB_CHAIN_LINK_HOST
#define KWIZBLIB_CHAIN_LINK_HOST "chain-simulator.example"
#endif
#ifndef KWIZBLIB_INSTALLED_WEB_FROM_BIN
#define KWIZBLIB_INSTALLED_WEB_FROM_BIN "../share/kwizblib/web"
#endif
#ifndef KWIZBLIB_INSTALLED_WEB
#define KWIZBLIB_INSTALLED_WEB "/usr/local/share/kwizblib/web"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* PuzzleHostVariable = "KWIZBLIB_PUZZLE_LINK_HOST";
constexpr const char* ChainHostVariable = "KWIZBLIB_CHAIN_LINK_HOST";

// The variable's value; empty when it is unset.
std::string_view valueOf(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

// True when the variable holds a host the links can use.
bool chosenAtRunTime(const char* variable) {
  const std::string_view value = valueOf(variable);
  return !value.empty() && isUsableHost(value);
}

// True when the variable is set to a host that is refused.
bool refusedAtRunTime(const char* variable) {
  const std::string_view value = valueOf(variable);
  return !value.empty() && !isUsableHost(value);
}

// The variable's value when it holds a usable host, else the build's choice.
std::string hostFrom(const char* variable, const char* built) {
  return chosenAtRunTime(variable) ? std::string(valueOf(variable)) : built;
}

// True when the page host in use is the build's placeholder, which links do not point at while
// the pages are on this machine.
bool placeholderInUse(const char* variable, const char* built) {
  return !chosenAtRunTime(variable) && isPlaceholderHost(built);
}

// The folder of the running program; nothing where the system does not tell.
std::optional<fs::path> executableFolder() {
  std::error_code failed;
  const fs::path executable = fs::read_symlink("/proc/self/exe", failed);
  if (failed || executable.empty()) return std::nullopt;
  return executable.parent_path();
}

// The items joined with ", ".
std::string listed(const std::string& list, const std::string& item) {
  return list.empty() ? item : list + ", " + item;
}

}  // namespace

std::vector<fs::path> pagesFolderCandidates(const std::optional<fs::path>& executableFolder) {
  std::vector<fs::path> candidates;
  if (executableFolder) {
    candidates.push_back(*executableFolder / "web");
    candidates.push_back((*executableFolder / KWIZBLIB_INSTALLED_WEB_FROM_BIN).lexically_normal());
  }
  candidates.emplace_back(KWIZBLIB_INSTALLED_WEB);
  return candidates;
}

std::optional<fs::path> firstPagesFolder(const std::vector<fs::path>& candidates) {
  for (const fs::path& folder : candidates) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / "simu" / "pn.html", ignored) &&
        fs::is_regular_file(folder / "blib" / "rensim" / "index.html", ignored)) {
      return folder;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> localPagesFolder() {
  return firstPagesFolder(pagesFolderCandidates(executableFolder()));
}

std::string fileAddress(const fs::path& folder) {
  std::error_code failed;
  fs::path absolute = fs::absolute(folder, failed);
  if (failed) absolute = folder;
  std::string address = "file://";
  for (const char c : absolute.lexically_normal().generic_string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                      (byte >= '0' && byte <= '9') ||
                      std::string_view("-._~/").find(c) != std::string_view::npos;
    if (kept) {
      address += c;
      continue;
    }
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    address += escaped;
  }
  if (!address.ends_with('/')) address += '/';
  return address;
}

std::string puzzlePageAddress() {
  if (placeholderInUse(PuzzleHostVariable, KWIZBLIB_PUZZLE_LINK_HOST)) {
    if (const std::optional<fs::path> pages = localPagesFolder()) {
      return fileAddress(*pages) + "simu/pn.html?";
    }
  }
  return "http://" + puzzleLinkHost() + "/simu/pn.html?";
}

std::string chainPageAddress() {
  if (placeholderInUse(ChainHostVariable, KWIZBLIB_CHAIN_LINK_HOST)) {
    if (const std::optional<fs::path> pages = localPagesFolder()) {
      return fileAddress(*pages) + "blib/rensim/index.html??";
    }
  }
  return "http://" + chainLinkHost() + "/blib/rensim/??";
}

std::string puzzleLinkHost() {
  return hostFrom(PuzzleHostVariable, KWIZBLIB_PUZZLE_LINK_HOST);
}

std::string chainLinkHost() {
  return hostFrom(ChainHostVariable, KWIZBLIB_CHAIN_LINK_HOST);
}

bool isUsableHost(std::string_view host) {
  for (std::size_t i = 0; i < host.size(); ++i) {
    const auto byte = static_cast<unsigned char>(host[i]);
    if (byte <= 0x20 || byte == 0x7F) return false;
    // U+0080 to U+009F, the second set of control characters, in UTF-8.
    if (byte == 0xC2 && i + 1 < host.size() && static_cast<unsigned char>(host[i + 1]) < 0xA0) {
      return false;
    }
  }
  return true;
}

bool isPlaceholderHost(const std::string& host) {
  constexpr std::string_view reserved = "example";
  const std::string_view name = host;
  if (name == reserved) return true;
  return name.size() > reserved.size() && name.ends_with(reserved) &&
         name[name.size() - reserved.size() - 1] == '.';
}

std::string placeholderHostNote() {
  const std::pair<std::string, const char*> hostsInUse[] = {{puzzleLinkHost(), PuzzleHostVariable},
                                                            {chainLinkHost(), ChainHostVariable}};
  std::string refusals;
  for (const auto& [host, variable] : hostsInUse) {
    if (!refusedAtRunTime(variable)) continue;
    // The refused value itself is not shown: it may hold a line end.
    refusals += (refusals.empty() ? "" : "; ") + std::string(variable) +
                " is refused (it holds a space or control character), so " + host + " is used";
  }
  std::string hosts;
  std::string variables;
  for (const auto& [host, variable] : hostsInUse) {
    // A host the user chose is left alone, even one that looks like a stand-in.
    if (chosenAtRunTime(variable) || !isPlaceholderHost(host)) continue;
    hosts = listed(hosts, host);
    variables = listed(variables, variable);
  }
  if (hosts.empty()) return refusals;
  const std::string start =
      refusals + (refusals.empty() ? "" : "; ") + "link hosts are placeholders: " + hosts;
  const std::optional<fs::path> pages = localPagesFolder();
  if (!pages) return start + "; set " + variables + " to the simulator pages' hosts";
  return start + "; their links open the pages on this machine, " + fileAddress(*pages) +
         "; to share a link, serve that folder (share/kwizblib/web/ once installed) on any web "
         "host and set " +
         variables + " to that host";
}
