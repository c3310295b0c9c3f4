#include "startup/window_arguments.h"

#include <cstdint>
#include <limits>

namespace {

// The argument as it can be shown on one line: control bytes as \n or \xNN.
std::string shown(const std::string& argument) {
  constexpr char Hex[] = "0123456789abcdef";
  std::string text = "'";
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      text += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xf]};
    } else {
      text += c;
    }
  }
  return text + "'";
}

// The seed written in plain decimal digits, or nothing when it is empty, signed, prefixed or too
// large for the random source.
std::optional<unsigned> seedFrom(const std::string& text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<unsigned>(value);
}

}  // namespace

WindowArguments readWindowArguments(const std::vector<std::string>& arguments) {
  WindowArguments result;
  const auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::optional<std::string> seedText;
    if (argument == "--help" || argument == "-h") {
      result.help = true;
    } else if (argument == "--seed") {
      if (i + 1 >= arguments.size()) return fail("--seed needs a number");
      seedText = arguments[++i];
    } else if (argument.starts_with("--seed=")) {
      seedText = argument.substr(7);
    } else {
      return fail("unknown argument " + shown(argument) + " (use --seed S)");
    }
    if (!seedText) continue;
    if (result.seed) return fail("--seed given twice");
    result.seed = seedFrom(*seedText);
    if (!result.seed) {
      return fail("--seed must be a plain decimal number from 0 to 4294967295, not " +
                  shown(*seedText));
    }
  }
  return result;
}

std::string windowUsage() {
  return "Usage: KwizBlibGenerator [--seed S]\n"
         "  --seed S  start the random source with S (0 to 4294967295) instead of the clock;\n"
         "            the seed in use is printed at start as \">シード:S\".\n";
}
