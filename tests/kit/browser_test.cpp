// openLink starts the browser program directly, with the link as its one argument, and leaves
// no child process behind.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "kit/kit.h"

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

TEST_F(BrowserTest, MissingBrowserProgramIsIgnored) {
  ASSERT_EQ(setenv("KWIZBLIB_BROWSER", (folder_ / "no-such-browser").c_str(), 1), 0);
  kit::openLink("https://example.test/");
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
