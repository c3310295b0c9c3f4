// The command line takes the link hosts from the environment, and says once on standard error
// when the links it prints still go to a placeholder host.

#include "export/link_hosts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"

namespace {

using Value = std::optional<std::string>;

// Each case sets or clears the two host variables through ScopedEnvironment, runs the CLI once
// with runCli, and then checks two things. Standard output must hold the expected link text and no
// variable names, and standard error must have the expected number of lines naming a link host
// variable, each one carrying the program's prefix. The test is skipped unless this build's
// compiled-in puzzle host is a placeholder, because the expected note counts assume placeholder
// defaults.
struct CliHostCase {
  const char* name;
  std::vector<const char*> args;
  Value puzzleVariable;
  Value chainVariable;
  int noteLines;  // lines naming a host variable on standard error
  // This text must appear somewhere on standard output: a link beginning or, for chains, a field
  // letter.
  const char* outHolds;
};

// This lets gtest show a case by its name alone in failure messages, instead of dumping the
// struct.
void PrintTo(const CliHostCase& c, std::ostream* out) {
  *out << c.name;
}

class CliLinkHosts : public testing::TestWithParam<CliHostCase> {};

TEST_P(CliLinkHosts, HostsFromTheEnvironmentNoteOnlyWithPlaceholderLinks) {
  const CliHostCase& c = GetParam();
  // With real hosts built in, no note would ever be printed, so the expected counts could not
  // hold.
  if (!isPlaceholderHost(KWIZBLIB_PUZZLE_LINK_HOST)) GTEST_SKIP() << "this build sets real hosts";
  // Both variables are named in every case, so a value from the shell running the tests cannot
  // leak into a case that expects the variable cleared.
  const ScopedEnvironment environment({{"KWIZBLIB_PUZZLE_LINK_HOST", c.puzzleVariable},
                                       {"KWIZBLIB_CHAIN_LINK_HOST", c.chainVariable}});
  // The arguments follow a program name, as runCli reads them like a main's argv.
  std::vector<const char*> argv{"kwizblib-cli"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
  EXPECT_NE(out.str().find(c.outHolds), std::string::npos) << out.str();
  // Host notes belong on standard error only; a variable name on standard output would end up
  // mixed into the results.
  EXPECT_EQ(out.str().find("KWIZBLIB_"), std::string::npos) << "results only on standard output";

  int noteLines = 0;
  std::istringstream lines(err.str());
  // Only lines naming a _LINK_HOST variable are counted. Other standard error lines are ignored,
  // and each counted line must begin with the program's prefix.
  for (std::string line; std::getline(lines, line);) {
    if (line.find("_LINK_HOST") == std::string::npos) continue;
    ++noteLines;
    EXPECT_TRUE(line.starts_with("kwizblib-cli: ")) << line;
  }
  // Generate asks for two puzzles with --count 2, yet a placeholder case still expects exactly one
  // note line, not one per link.
  EXPECT_EQ(noteLines, c.noteLines) << err.str();
}

const std::vector<const char*> Generate = {"generate", "--count", "2",      "--colors", "RG",
                                           "--turns",  "1",       "--seed", "3"};

// With both hosts unset there is one note and a placeholder link. With both set there is no note,
// and the link uses the chain host with its port. With only the puzzle host set, that host shows
// in the link but one note line remains.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliLinkHosts,
    testing::Values(CliHostCase{"GenerateWithPlaceholders",
                                Generate,
                                {},
                                {},
                                1,
                                "http://" KWIZBLIB_PUZZLE_LINK_HOST "/simu/pn.html?"},
                    CliHostCase{"GenerateWithBothHostsSet", Generate, "puzzles.test",
                                "chains.test:81", 0, "http://chains.test:81/blib/rensim/??"},
                    CliHostCase{"GenerateWithOnlyThePuzzleHostSet",
                                Generate,
                                "puzzles.test",
                                {},
                                1,
                                "http://puzzles.test/simu/pn.html?"},
                    // No link is printed, so nothing is said about hosts.
                    CliHostCase{"ChainsPrintsNoLinks",
                                {"chains", "--count", "1", "--colors", "R", "--seed", "3"},
                                {},
                                {},
                                0,
                                "R"}),
    CaseName());

}  // namespace
