#pragma once
// The window program's command line: --seed S and --open FILE.

#include <optional>
#include <string>
#include <vector>

struct WindowArguments {
  std::optional<unsigned> seed;     // nothing: seeded from the clock
  std::optional<std::string> open;  // a list to show at start
  bool help = false;
  std::string error;  // one line, arguments shown escaped; empty when the arguments are good
};

// Reads "--seed S" or "--seed=S" (S plain decimal, 0 to 4294967295, read as the command line
// reads it), "--open FILE" or "--open=FILE", and "--help"; anything else, a repeated option or
// a malformed number is an error.
WindowArguments readWindowArguments(const std::vector<std::string>& arguments);

// The usage text shown for --help.
std::string windowUsage();
