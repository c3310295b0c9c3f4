// Handing links to the browser: a browser that is missing, and the hosts the links carry.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"
#include "tests/support/case_names.h"

namespace {

// The browser program named does not exist.
class MissingOpenerTest : public ProgramTest {
 protected:
  static constexpr const char* Missing = "/nonexistent/kwizblib-browser";
  Launch launch() const override {
    Launch missing = withChosenHosts({});
    missing.environment.push_back(std::string("KWIZBLIB_BROWSER=") + Missing);
    return missing;
  }
  bool linkHandedOver() const override { return !failureLines().empty(); }

  // The console lines that say a link could not be opened.
  std::vector<std::string> failureLines() const {
    std::vector<std::string> found;
    for (const std::string& line : program_->consoleLines()) {
      if (contains(line, "open it yourself: ")) found.push_back(line);
    }
    return found;
  }
};

TEST_F(MissingOpenerTest, OneConsoleLineHoldsTheLinkAndTheWindowLivesOn) {
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::vector<std::string> first = failureLines();
  ASSERT_EQ(first.size(), 1u) << report();
  EXPECT_TRUE(contains(first[0], Missing)) << first[0];
  const std::string link = first[0].substr(first[0].find("open it yourself: ") + 18);
  EXPECT_TRUE(readPuzzleLink(link).has_value()) << "the whole puzzle link: " << first[0];
  ASSERT_TRUE(program_->running());

  // The window still answers: U prints the links and tries the browser once more.
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return failureLines().size() >= 2; })) << report();
  const std::vector<std::string> lines = program_->consoleLines();
  ASSERT_GE(lines.size(), before + 3) << report();
  EXPECT_EQ(lines[before + 1], link) << "the link said is the puzzle on display";
  EXPECT_TRUE(program_->openedLinks().empty());
}

// The hosts of the links as the environment sets them, and the note while they are placeholders.
struct HostSetting {
  const char* name;
  std::vector<std::string> environment;
  std::string puzzleHost;
  std::size_t noteLines;
};

void PrintTo(const HostSetting& setting, std::ostream* out) {
  *out << setting.name;
}

class WindowLinkHostsTest : public ProgramTest, public ::testing::WithParamInterface<HostSetting> {
 protected:
  Launch launch() const override {
    Launch hosts;
    hosts.environment = GetParam().environment;
    return hosts;
  }
};

TEST_P(WindowLinkHostsTest, LinksUseTheChosenHostAndPlaceholdersAreSaidOnce) {
  if (!contains(PuzzleHost, ".example")) GTEST_SKIP() << "this build sets real hosts";
  ASSERT_NO_FATAL_FAILURE(generate());
  const std::size_t before = program_->consoleLines().size();
  ASSERT_TRUE(holdKeyUntil("u", [&] { return program_->consoleLines().size() >= before + 2; }));
  // While the host is the build's placeholder, the link opens the build's own page when the
  // build made the pages.
  const std::filesystem::path pages = std::filesystem::path(KWIZBLIB_PROGRAM).parent_path() / "web";
  const bool local = GetParam().puzzleHost == PuzzleHost &&
                     std::filesystem::is_regular_file(pages / "simu" / "pn.html");
  const std::string expected = local ? "file://" + pages.string() + "/simu/pn.html?"
                                     : "http://" + GetParam().puzzleHost + "/";
  EXPECT_TRUE(startsWith(program_->openedLinks().at(0), expected))
      << program_->openedLinks().at(0) << " does not start with " << expected;
  std::size_t notes = 0;
  for (const std::string& line : program_->consoleLines()) {
    notes += contains(line, "KWIZBLIB_PUZZLE_LINK_HOST") ? 1 : 0;
  }
  EXPECT_EQ(notes, GetParam().noteLines) << "said once, not with every link" << report();
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, WindowLinkHostsTest,
    // An empty variable counts as unset (and replaces any the test inherited).
    ::testing::Values(HostSetting{"Placeholders",
                                  {"KWIZBLIB_PUZZLE_LINK_HOST=", "KWIZBLIB_CHAIN_LINK_HOST="},
                                  KWIZBLIB_PUZZLE_LINK_HOST,
                                  1},
                      HostSetting{"Chosen",
                                  {"KWIZBLIB_PUZZLE_LINK_HOST=puzzles.e2e.test",
                                   "KWIZBLIB_CHAIN_LINK_HOST=chains.e2e.test"},
                                  "puzzles.e2e.test",
                                  0}),
    CaseName());

}  // namespace
