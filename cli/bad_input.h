#pragma once
// Input that parses but makes no sense: raised by the option readers and the commands, and
// reported like the parser's own errors.

#include <stdexcept>

struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};
