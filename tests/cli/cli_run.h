#pragma once
// Runs the command line in the test process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun runCommandLine(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"kwizblib-cli"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// True when the run was refused as bad input: status 2, nothing on standard output and one
// line on standard error.
inline bool refusedInOneLine(const CliRun& run) {
  return run.status == 2 && run.out.empty() && !run.err.empty() &&
         run.err.find('\n') == run.err.size() - 1;
}
