#pragma once
// What the commands write: where it goes, and the lines more than one command writes (the
// puzzle and placement lines are those of lists/list_lines.h, shared with the window).

#include <cstdint>
#include <iosfwd>
#include <string>

#include "lists/list_lines.h"

// Where a command writes: its results (shown only when it succeeds), its console lines, and the
// paths of the files it wrote (shown at once: a file written is there whatever follows).
struct Output {
  std::ostream& results;
  std::ostream& console;
  std::istream& input;  // standard input, for a list read from it
  std::ostream& written;
};

// The reason a puzzle generation gave nothing, for the console.
std::string noPuzzleReason(std::int32_t turns);
