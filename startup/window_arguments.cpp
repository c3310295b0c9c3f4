/*
 * Parses the window program's argument list in one pass and stops at the first error; it also
 * supplies the help text. Each option is taken both as a separate value and in "=" form. The seed
 * branches only capture the text, and a shared tail checks for repeats and the range before
 * storing it.
 */
#include "startup/window_arguments.h"

#include <cstdint>

#include "text/plain_number.h"
#include "text/shown_text.h"

namespace {

// The largest 32-bit value, widened so that plainDecimal can take the whole range 0 to 4294967295
// as its bound.
constexpr std::int64_t LargestSeed = UINT32_MAX;

}  // namespace

WindowArguments readWindowArguments(const std::vector<std::string>& arguments) {
  WindowArguments result;
  // fail stores the message and returns the result, so the caller also gets whatever was parsed
  // before the error.
  const auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::optional<std::string> seedText;
    if (argument == "--help" || argument == "-h") {
      // --help does not end parsing, so later arguments are still checked and "--help --bogus"
      // still reports an error.
      result.help = true;
    } else if (argument == "--seed") {
      // The next argument is taken even if it looks like an option, so "--seed --help" reads
      // "--help" as the seed and fails as a malformed number.
      if (i + 1 >= arguments.size()) return fail("--seed needs a number");
      seedText = arguments[++i];
    } else if (argument.starts_with("--seed=")) {
      seedText = argument.substr(7);
    } else if (argument == "--open" || argument.starts_with("--open=")) {
      if (result.open) return fail("--open given twice");
      if (argument == "--open" && i + 1 >= arguments.size()) return fail("--open needs a file");
      // substr(7) drops the seven characters of "--open=", and "--open=" alone gives an empty name
      // that the next line rejects.
      std::string file = argument == "--open" ? arguments[++i] : argument.substr(7);
      if (file.empty()) return fail("--open needs a file");
      result.open = std::move(file);
    } else {
      return fail("unknown argument '" + shownText(argument) + "' (use --seed S or --open FILE)");
    }
    // Only the seed branches get past this line; --help and --open go on to the next argument.
    if (!seedText) continue;
    // A second --seed fails even when both values agree, and this is checked before the second
    // value is parsed.
    if (result.seed) return fail("--seed given twice");
    const std::optional<std::int64_t> seed = plainDecimal(*seedText, 0, LargestSeed);
    if (!seed) return fail(shownText(plainDecimalRefusal("--seed", 0, LargestSeed, *seedText)));
    result.seed = static_cast<unsigned>(*seed);
  }
  return result;
}

std::string windowUsage() {
  return "Usage: KwizBlibGenerator [--seed S] [--open FILE]\n"
         "  --seed S     start the random source with S (0 to 4294967295) instead of the clock;\n"
         "               the seed in use is printed at start as \">シード:S\".\n"
         "  --open FILE  show the list of FILE (chain fields or puzzles, as kwizblib-cli prints\n"
         "               them or the S key saves them) for browsing, solving and playing.\n";
}
