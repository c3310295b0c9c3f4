// Opening a link in the browser: xdg-open, or the program named by KWIZBLIB_BROWSER, started
// directly (no shell) with the link as its one argument.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "kit/kit.h"

namespace kit {

namespace {

// The browser program: KWIZBLIB_BROWSER when set and not empty, else xdg-open.
std::string browserProgram() {
  const char* chosen = std::getenv("KWIZBLIB_BROWSER");
  return (chosen != nullptr && *chosen != '\0') ? chosen : "xdg-open";
}

}  // namespace

// Starts the browser through a short-lived middle process, which exits at once and is reaped
// here; the browser itself is then adopted by init, so no zombie is left behind.
void openLink(const std::string& link) {
  if (hooks().openLink) {
    hooks().openLink(link);
    return;
  }
  const std::string program = browserProgram();
  char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(link.c_str()),
                        nullptr};
  const pid_t middle = fork();
  if (middle < 0) return;
  if (middle == 0) {
    if (fork() == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace kit
