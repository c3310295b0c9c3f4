#pragma once
// The headless command line: chain search, puzzle generation, the generate pipeline, solving
// and collecting, one command each.

#include <iostream>

// Runs the command line with these arguments (argv[0] is the program name), reading a list from
// `in`, writing results to `out` and the search's lines and errors to `err`. Returns the exit
// status: 0, 1 when nothing was made, or 2 for bad input.
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           std::istream& in = std::cin);
