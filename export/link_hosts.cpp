#include "export/link_hosts.h"

#include <cstdlib>
#include <string_view>

#ifndef KWIZBLIB_PUZZLE_LINK_HOST
#define KWIZBLIB_PUZZLE_LINK_HOST "puzzle-simulator.example"
#endif
#ifndef KWIZBLIB_CHAIN_LINK_HOST
#define KWIZBLIB_CHAIN_LINK_HOST "chain-simulator.example"
#endif

namespace {

constexpr const char* PuzzleHostVariable = "KWIZBLIB_PUZZLE_LINK_HOST";
constexpr const char* ChainHostVariable = "KWIZBLIB_CHAIN_LINK_HOST";

// True when the variable is set and not empty.
bool chosenAtRunTime(const char* variable) {
  const char* chosen = std::getenv(variable);
  return chosen != nullptr && *chosen != '\0';
}

// The variable's value when set and not empty, else the build's choice.
std::string hostFrom(const char* variable, const char* built) {
  return chosenAtRunTime(variable) ? std::getenv(variable) : built;
}

}  // namespace

std::string puzzleLinkHost() {
  return hostFrom(PuzzleHostVariable, KWIZBLIB_PUZZLE_LINK_HOST);
}

std::string chainLinkHost() {
  return hostFrom(ChainHostVariable, KWIZBLIB_CHAIN_LINK_HOST);
}

bool isPlaceholderHost(const std::string& host) {
  constexpr std::string_view reserved = "example";
  const std::string_view name = host;
  if (name == reserved) return true;
  return name.size() > reserved.size() && name.ends_with(reserved) &&
         name[name.size() - reserved.size() - 1] == '.';
}

std::string placeholderHostNote() {
  std::string hosts;
  std::string variables;
  for (const auto& [host, variable] :
       {std::pair{puzzleLinkHost(), PuzzleHostVariable}, {chainLinkHost(), ChainHostVariable}}) {
    // A host the user chose is left alone, even one that looks like a stand-in.
    if (chosenAtRunTime(variable) || !isPlaceholderHost(host)) continue;
    hosts += (hosts.empty() ? "" : ", ") + host;
    variables += (variables.empty() ? "" : ", ") + std::string(variable);
  }
  if (hosts.empty()) return "";
  return "link hosts are placeholders: " + hosts + "; set " + variables +
         " to the simulator pages' hosts";
}
