// Opening a link in the browser: xdg-open, or the program named by KWIZBLIB_BROWSER, started
// directly (no shell) with the link as its one argument. When the program cannot be started or
// fails, one line on standard output says so and holds the link.

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "kit/kit.h"

namespace kit {

namespace {

// The browser program: KWIZBLIB_BROWSER when set and not empty, else xdg-open.
std::string browserProgram() {
  const char* chosen = std::getenv("KWIZBLIB_BROWSER");
  return (chosen != nullptr && *chosen != '\0') ? chosen : "xdg-open";
}

// Writes all of `text` to standard output with write(2) alone, as a forked child may.
void writeOut(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

// Makes the freshly forked watcher a plain process: the window's signal handlers back to the
// defaults (so SIGTERM ends it; ignored signals stay ignored, as across exec), no signal
// blocked, and no file of the window held open (standard input, output and error stay).
void leaveTheWindowBehind() {
  for (int number = 1; number < NSIG; ++number) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) continue;
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(number, &plain, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  closefrom(STDERR_FILENO + 1);
}

// Runs in the watcher: starts the browser and waits for it. A close-on-exec pipe tells a
// program that could not be started (the child writes its errno) from one that started.
// Only async-signal-safe calls: the messages are made before the fork.
void watch(char* const argv[], const std::string& cannotStart, const std::string& failed) {
  leaveTheWindowBehind();
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) _exit(0);
  const pid_t browser = fork();
  if (browser < 0) {
    writeOut(cannotStart);
    _exit(0);
  }
  if (browser == 0) {
    ::close(report[0]);
    execvp(argv[0], argv);
    const int error = errno;
    (void)!write(report[1], &error, sizeof error);
    _exit(127);
  }
  ::close(report[1]);
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  int status = 0;
  while (waitpid(browser, &status, 0) < 0 && errno == EINTR) {
  }
  if (got > 0) {
    writeOut(cannotStart);
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    writeOut(failed);
  }
  _exit(0);
}

}  // namespace

// Starts a watcher through a short-lived middle process, which exits at once and is reaped
// here; the watcher, adopted by init, starts the browser and waits for it, so neither the frame
// loop waits nor a zombie is left behind.
void openLink(const std::string& link) {
  if (hooks().openLink) {
    hooks().openLink(link);
    return;
  }
  const std::string program = browserProgram();
  const std::string cannotStart = "KwizBlibGenerator: cannot start " + program +
                                  " to open the link; open it yourself: " + link + "\n";
  const std::string failed = "KwizBlibGenerator: " + program +
                             " could not open the link; open it yourself: " + link + "\n";
  char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(link.c_str()),
                        nullptr};
  std::cout << std::flush;  // what was printed before comes before the watcher's line
  const pid_t middle = fork();
  if (middle < 0) {
    writeOut(cannotStart);
    return;
  }
  if (middle == 0) {
    if (fork() == 0) watch(argv, cannotStart, failed);
    _exit(0);
  }
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace kit
