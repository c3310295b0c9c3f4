#pragma once
// The real program as a child process of an end-to-end test: started from the source folder on a
// chosen X display, with its console output in files and every link it opens recorded.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Polls `done` every 20 ms until it holds or `limit` has passed; true when it held.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// How the program is started: which executable, its arguments, its working folder, and
// environment entries ("NAME=value") that replace inherited ones of the same name. Unless the
// entries name KWIZBLIB_BROWSER, links go to a recorder that openedLinks() reads.
struct Launch {
  std::string program = KWIZBLIB_PROGRAM;
  std::vector<std::string> arguments;
  std::filesystem::path workingFolder = KWIZBLIB_SOURCE_DIR;
  std::vector<std::string> environment;
};

class ProgramRun {
 public:
  // Starts the program with DISPLAY set to `display`, or with no DISPLAY at all when it is
  // empty; started() tells whether the process could be made.
  explicit ProgramRun(const std::optional<std::string>& display, const Launch& launch = {});
  // Ends the program if it still runs and removes its temporary folder.
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Everything the program wrote to standard output / standard error so far.
  std::string console() const;
  std::string errors() const;
  // The complete lines of standard output so far.
  std::vector<std::string> consoleLines() const;
  // The links handed to the browser so far, in order.
  std::vector<std::string> openedLinks() const;

  // False once the program has ended.
  bool running();
  // Waits up to `limit` for the program to end. Its exit code, the negated signal number when a
  // signal ended it, or nothing when it still runs.
  std::optional<int> waitForExit(std::chrono::milliseconds limit);

 private:
  bool reap(bool block);

  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  std::filesystem::path folder_;
};
