// KwizBlibGenerator: makes puzzles for a falling-pair matching game in one window.

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "startup/window_arguments.h"

int main(int argc, char** argv) {
  // Skips the program name in argv[0]; an argc of 0 gives an empty list.
  const WindowArguments arguments =
      readWindowArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  // An argument error exits with 2 before help is checked, so no window opens for either.
  if (!arguments.error.empty()) {
    std::fprintf(stderr, "KwizBlibGenerator: %s\n", arguments.error.c_str());
    return 2;
  }
  if (arguments.help) {
    std::fputs(windowUsage().c_str(), stdout);
    return 0;
  }
  return runApplication(arguments.seed, arguments.open);
}
