// openLink starts the browser program directly, with the link as its one argument, leaves no
// child process behind, and says on the console, with the link, when the browser failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/kit.h"
#include "tests/support/case_names.h"

namespace {

namespace fs = std::filesystem;

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kit-browser-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    recorder_ = folder_ / "record-browser";
    // Writes the argument count, then each argument after a NUL, and renames the file into
    // place so that it is never seen half-written.
    std::ofstream script(recorder_);
    script << "#!/bin/sh\n"
           << "out=\"" << (folder_ / "arguments").string() << "\"\n"
           << "{ printf '%s' \"$#\"; for a in \"$@\"; do printf '\\0%s' \"$a\"; done; }"
           << " > \"$out.part\"\n"
           << "mv \"$out.part\" \"$out\"\n";
    script.close();
    fs::permissions(recorder_, fs::perms::owner_all);
    ASSERT_EQ(setenv("KWIZBLIB_BROWSER", recorder_.c_str(), 1), 0);
  }
  void TearDown() override {
    unsetenv("KWIZBLIB_BROWSER");
    fs::remove_all(folder_);
  }

  // What the recorder wrote ("count\0arg..."), waiting for it a bounded while; empty if never.
  std::string recorded() const {
    const fs::path file = folder_ / "arguments";
    for (int attempt = 0; attempt < 1000 && !fs::exists(file); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    fs::remove(file);
    return content.str();
  }

  fs::path folder_;
  fs::path recorder_;
};

TEST_F(BrowserTest, LinkArrivesAsExactlyOneUnchangedArgument) {
  const std::string marker = (folder_ / "shell-ran").string();
  const std::string links[] = {
      "https://puzzle-simulator.example/?f=RRGGBB&n=3",
      "https://example.test/a page with spaces",
      "https://example.test/\"double\" and 'single' quotes",
      "https://example.test/x;touch " + marker + ";",
      "https://example.test/$(touch " + marker + ")`touch " + marker + "`",
      "https://example.test/a&b|c>d<e*?~ \\ ${HOME}",
      "-n",
  };
  for (const std::string& link : links) {
    kit::openLink(link);
    std::string expected("1");
    expected.push_back('\0');
    expected.append(link);
    EXPECT_EQ(recorded(), expected) << link;
  }
  EXPECT_FALSE(fs::exists(marker)) << "no shell read the link";
}

TEST_F(BrowserTest, NoChildProcessIsLeftBehind) {
  kit::openLink("https://example.test/");
  ASSERT_FALSE(recorded().empty());
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is still waiting to be reaped";
  EXPECT_EQ(errno, ECHILD);
}

// What the browser's watcher writes to standard output while `open` runs and a bounded while
// after: standard output goes to a file meanwhile. Waits for a line end, or gives up after 10 s
// when `expectLine` holds, and 1 s when it does not.
std::string consoleWhile(const fs::path& file, const std::function<void()>& open, bool expectLine) {
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int target = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(target, STDOUT_FILENO);
  close(target);
  open();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::string text;
  for (int attempt = 0; attempt < (expectLine ? 1000 : 100); ++attempt) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    if (!text.empty() && text.back() == '\n') break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return text;
}

struct OpenerCase {
  const char* name;
  const char* program;  // in the test's folder, or a path of the system
  const char* script;   // the program's text when the test writes it; null otherwise
  const char* says;     // part of the one line, or null when nothing is said
};

void PrintTo(const OpenerCase& c, std::ostream* out) {
  *out << c.name;
}

class OpenerFailure : public BrowserTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(OpenerFailure, OneConsoleLineHoldsTheLinkAndNoChildIsLeft) {
  const OpenerCase& c = GetParam();
  fs::path program = c.program;
  if (c.script != nullptr) {
    program = folder_ / c.program;
    std::ofstream(program) << c.script;
    fs::permissions(program, fs::perms::owner_all);
  } else if (program.is_relative()) {
    program = folder_ / program;
  }
  ASSERT_EQ(setenv("KWIZBLIB_BROWSER", program.c_str(), 1), 0);
  const std::string link = "https://example.test/?q=" + std::string(c.name);
  const std::string console = consoleWhile(
      folder_ / "console", [&] { kit::openLink(link); }, c.says != nullptr);
  if (c.says == nullptr) {
    EXPECT_EQ(console, "");
  } else {
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
    EXPECT_NE(console.find(c.says), std::string::npos) << console;
    EXPECT_NE(console.find(program.string()), std::string::npos) << console;
    EXPECT_TRUE(console.ends_with(": " + link + "\n")) << console;
  }
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is still waiting to be reaped";
  EXPECT_EQ(errno, ECHILD);
}

// The files a process holds open: the targets of its descriptors.
std::set<std::string> openFilesOf(const std::string& pid) {
  std::set<std::string> files;
  std::error_code failed;
  for (const fs::directory_entry& fd : fs::directory_iterator("/proc/" + pid + "/fd", failed)) {
    const fs::path target = fs::read_symlink(fd.path(), failed);
    if (!failed) files.insert(target.string());
  }
  return files;
}

// True once the process has ended: gone, or a zombie waiting for whoever adopted it.
bool ended(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const std::size_t nameEnd = line.rfind(')');
  return nameEnd != std::string::npos && line.compare(nameEnd + 1, 3, " Z ") == 0;
}

// How the window holds SIGTERM when it opens a link.
struct TermHolding {
  const char* name;
  bool blocked;  // blocked by the thread that opens the link; else caught by the kit
};

void PrintTo(const TermHolding& c, std::ostream* out) {
  *out << c.name;
}

class BrowserWatcher : public BrowserTest, public ::testing::WithParamInterface<TermHolding> {
 protected:
  void TearDown() override {
    for (const std::string& pid : {watcher_, browser_}) {
      if (!pid.empty() && !ended(pid)) kill(std::stoi(pid), SIGKILL);
    }
    kit::close();
    BrowserTest::TearDown();
  }
  std::string watcher_;
  std::string browser_;
};

// The watcher of a browser that runs on is not the window: SIGTERM ends it, and neither it nor
// the browser holds a file of the window, such as its font.
TEST_P(BrowserWatcher, EndsOnSigtermAndHoldsNoFileOfTheWindow) {
  std::string error;
  ASSERT_TRUE(kit::openOffscreen(error)) << error;
  if (!kit::textAvailable()) GTEST_SKIP() << "no font: the window holds no file to look for";
  std::set<std::string> windowFiles;
  for (const std::string& file : openFilesOf("self")) {
    if (fs::is_regular_file(file)) windowFiles.insert(file);
  }
  ASSERT_FALSE(windowFiles.empty()) << "the font file is open";

  // The browser says who it and its watcher are, then runs on.
  const fs::path pids = folder_ / "pids";
  const fs::path browser = folder_ / "lasting-browser";
  const std::string file = pids.string();
  std::ofstream(browser) << "#!/bin/sh\n"
                         << "echo \"$PPID $$\" > \"" << file << ".part\"\n"
                         << "mv \"" << file << ".part\" \"" << file << "\"\n"
                         << "exec sleep 60\n";
  fs::permissions(browser, fs::perms::owner_all);
  ASSERT_EQ(setenv("KWIZBLIB_BROWSER", browser.c_str(), 1), 0);

  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigset_t before;
  if (GetParam().blocked) pthread_sigmask(SIG_BLOCK, &term, &before);
  kit::openLink("https://example.test/");
  if (GetParam().blocked) pthread_sigmask(SIG_SETMASK, &before, nullptr);

  for (int attempt = 0; attempt < 1000 && !fs::exists(pids); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream(pids) >> watcher_ >> browser_;
  ASSERT_FALSE(watcher_.empty() || browser_.empty()) << "the browser never started";

  for (const std::string& pid : {watcher_, browser_}) {
    for (const std::string& file : openFilesOf(pid)) {
      EXPECT_EQ(windowFiles.count(file), 0u) << pid << " holds " << file;
    }
  }
  ASSERT_EQ(kill(std::stoi(watcher_), SIGTERM), 0);
  for (int attempt = 0; attempt < 2000 && !ended(watcher_); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ended(watcher_)) << "the watcher ignored SIGTERM";
}

INSTANTIATE_TEST_SUITE_P(Signals, BrowserWatcher,
                         ::testing::Values(TermHolding{"CaughtByTheKit", false},
                                           TermHolding{"BlockedByTheCaller", true}),
                         CaseName());

INSTANTIATE_TEST_SUITE_P(
    Openers, OpenerFailure,
    ::testing::Values(
        OpenerCase{"Missing", "no-such-browser", nullptr, "cannot start"},
        OpenerCase{"NotExecutable", "/dev/null", nullptr, "cannot start"},
        OpenerCase{"Fails", "failing-browser", "#!/bin/sh\nexit 3\n", "could not open"},
        OpenerCase{"KilledBySignal", "killed-browser", "#!/bin/sh\nkill -9 $$\n", "could not open"},
        OpenerCase{"Succeeds", "quiet-browser", "#!/bin/sh\nexit 0\n", nullptr}),
    CaseName());

}  // namespace
