// Runs the program under test in a child process and keeps what it shows outside its window.

#include "tests/e2e/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// The process environment, walked in the constructor to copy what the child inherits.
extern char** environ;

namespace {

// A file that cannot be opened yields empty text, so console() or openedLinks() before anything
// was written gives nothing.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The complete lines of a text; an unfinished last line is left out.
std::vector<std::string> completeLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text up to a newline counts: "a\nb" gives {"a"}, and "a\n\n" gives {"a", ""}.
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Matches only the exact name followed by '=', so "DISPLAY" matches "DISPLAY=:1" but not
// "DISPLAY_X=1".
bool startsWith(const char* entry, const char* name) {
  const std::size_t length = std::strlen(name);
  return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
}

// The name of a "NAME=value" entry.
std::string nameOf(const std::string& entry) {
  // An entry without '=' is taken whole as its name.
  return entry.substr(0, entry.find('='));
}

}  // namespace

// `done` is checked before the deadline, so it runs at least once even when `limit` is zero.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

ProgramRun::ProgramRun(const std::optional<std::string>& display, const Launch& launch) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kwizblib-e2e-XXXXXX").string();
  // On failure folder_ stays empty and pid_ stays -1, so started() is false and the destructor
  // removes nothing.
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;

  // The browser stand-in appends each link it is given to links.txt.
  const std::filesystem::path recorder = folder_ / "browser.sh";
  {
    std::ofstream script(recorder);
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (folder_ / "links.txt").string() << "'\n";
  }
  std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);

  // Everything is prepared before fork: the child only calls async-signal-safe functions.
  std::vector<std::string> environment;
  // True when a launch entry has the same name, so the inherited entry is dropped and the launch
  // entry replaces it.
  const auto chosen = [&launch](const char* entry) {
    for (const std::string& own : launch.environment) {
      if (startsWith(entry, nameOf(own).c_str())) return true;
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (startsWith(*entry, "DISPLAY") || startsWith(*entry, "WAYLAND_DISPLAY") ||
        startsWith(*entry, "KWIZBLIB_BROWSER") || startsWith(*entry, "XDG_RUNTIME_DIR") ||
        chosen(*entry)) {
      continue;
    }
    environment.emplace_back(*entry);
  }
  // An inherited DISPLAY was dropped above, so an empty or absent `display` leaves the child with
  // no DISPLAY.
  if (display.has_value() && !display->empty()) environment.push_back("DISPLAY=" + *display);
  // chosen() gets a whole entry here; the recorder is the default only when the launch names no
  // browser.
  if (!chosen("KWIZBLIB_BROWSER=")) {
    environment.push_back("KWIZBLIB_BROWSER=" + recorder.string());
  }
  environment.insert(environment.end(), launch.environment.begin(), launch.environment.end());
  // A private runtime folder, as a desktop session has one; without it the display libraries
  // complain on standard error.
  environment.push_back("XDG_RUNTIME_DIR=" + folder_.string());
  // envp and argv point into `environment`, `program` and `words`, which must not change until
  // execve.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::string program = launch.program;
  std::vector<std::string> words = launch.arguments;
  std::vector<char*> argv{program.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string workingFolder = launch.workingFolder.string();
  const std::string out = (folder_ / "stdout.txt").string();
  const std::string err = (folder_ / "stderr.txt").string();
  // Taken before fork so the child can tell whether the test died before PR_SET_PDEATHSIG took
  // hold.
  const pid_t parent = getpid();

  const pid_t pid = fork();
  if (pid < 0) return;
  if (pid == 0) {
    // Dies with the test, even when the test itself is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent already ended, and the death signal would never come.
    if (getppid() != parent) _exit(126);
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int inFd = open("/dev/null", O_RDONLY);
    // Status 126 marks a setup failure in the child; 127 below marks a failed execve.
    if (outFd < 0 || errFd < 0 || inFd < 0 || chdir(workingFolder.c_str()) != 0) _exit(126);
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    // execve searches no PATH, so `program` must be a path to the executable.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  pid_ = pid;
}

ProgramRun::~ProgramRun() {
  // Asks politely first, then after ten seconds kills and waits without limit so no zombie is
  // left.
  if (pid_ > 0 && !exitCode_.has_value()) {
    kill(pid_, SIGTERM);
    if (!waitForExit(std::chrono::seconds(10)).has_value()) {
      kill(pid_, SIGKILL);
      reap(true);
    }
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

std::string ProgramRun::console() const {
  return readFile(folder_ / "stdout.txt");
}

std::string ProgramRun::errors() const {
  return readFile(folder_ / "stderr.txt");
}

std::vector<std::string> ProgramRun::consoleLines() const {
  return completeLines(console());
}

std::vector<std::string> ProgramRun::openedLinks() const {
  return completeLines(readFile(folder_ / "links.txt"));
}

bool ProgramRun::reap(bool block) {
  if (exitCode_.has_value()) return true;
  if (pid_ <= 0) return false;
  int status = 0;
  pid_t done = 0;
  // Retried when a signal interrupts the wait; with WNOHANG a still-running child gives 0.
  do {
    done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done != pid_) return false;
  // A child ended by SIGKILL gives -9; one that exited with 2 gives 2.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return true;
}

bool ProgramRun::running() {
  return pid_ > 0 && !reap(false);
}

std::optional<int> ProgramRun::waitForExit(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  // The poll's own result is ignored; exitCode_ stays empty when the limit passed.
  waitUntil([this] { return reap(false); }, limit);
  return exitCode_;
}
