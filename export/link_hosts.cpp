#include "export/link_hosts.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#ifndef KWIZBLIB_PUZZLE_LINK_HOST
#define KWIZBLIB_PUZZLE_LINK_HOST "puzzle-simulator.example"
#endif
#ifndef KWIZBLIB_CHAIN_LINK_HOST
#define KWIZBLIB_CHAIN_LINK_HOST "chain-simulator.example"
#endif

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

// The items joined with ", ".
std::string listed(const std::string& list, const std::string& item) {
  return list.empty() ? item : list + ", " + item;
}

}  // namespace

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
  return refusals + (refusals.empty() ? "" : "; ") + "link hosts are placeholders: " + hosts +
         "; set " + variables + " to the simulator pages' hosts";
}
