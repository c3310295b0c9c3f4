#pragma once
// Running the command line in-process, as a user would from a shell, and reading what it said.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

// The exit status and everything written to standard output and standard error.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Runs `kwizblib-cli` with these arguments (the program name is added).
inline CliRun run(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"kwizblib-cli"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}
