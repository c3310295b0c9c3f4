#include "export/link_hosts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "export/links.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_environment.h"

namespace {

using Value = std::optional<std::string>;

struct PlaceholderCase {
  const char* name;
  const char* host;
  bool placeholder;
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaceholderHost : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderHost, OnlyNamesUnderTheReservedExampleNameStandIn) {
  EXPECT_EQ(isPlaceholderHost(GetParam().host), GetParam().placeholder);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, PlaceholderHost,
    testing::Values(PlaceholderCase{"ShippedPuzzleHost", "puzzle-simulator.example", true},
                    PlaceholderCase{"ShippedChainHost", "chain-simulator.example", true},
                    PlaceholderCase{"BareReservedName", "example", true},
                    PlaceholderCase{"RealHost", "simulator.example.org", false},
                    PlaceholderCase{"NameEndingInTheWord", "myexample", false},
                    PlaceholderCase{"WithPort", "localhost:8080", false},
                    PlaceholderCase{"Empty", "", false}),
    CaseName());

struct HostCase {
  const char* name;
  Value puzzleVariable;
  Value chainVariable;
  Value puzzleHost;  // nothing: the build's host
  Value chainHost;
  bool noteNamesPuzzleVariable;  // when the build's hosts are placeholders
  bool noteNamesChainVariable;
};

void PrintTo(const HostCase& c, std::ostream* out) {
  *out << c.name;
}

class RunTimeHosts : public testing::TestWithParam<HostCase> {};

TEST_P(RunTimeHosts, VariablesChooseTheHostsAndSilenceTheNote) {
  const HostCase& c = GetParam();
  const ScopedEnvironment environment({{"KWIZBLIB_PUZZLE_LINK_HOST", c.puzzleVariable},
                                       {"KWIZBLIB_CHAIN_LINK_HOST", c.chainVariable}});
  EXPECT_EQ(puzzleLinkHost(), c.puzzleHost.value_or(KWIZBLIB_PUZZLE_LINK_HOST));
  EXPECT_EQ(chainLinkHost(), c.chainHost.value_or(KWIZBLIB_CHAIN_LINK_HOST));
  EXPECT_TRUE(buildChainLink(Field{}).starts_with("http://" + chainLinkHost() + "/"));

  if (!isPlaceholderHost(KWIZBLIB_PUZZLE_LINK_HOST) ||
      !isPlaceholderHost(KWIZBLIB_CHAIN_LINK_HOST)) {
    GTEST_SKIP() << "this build sets real hosts";
  }
  const std::string note = placeholderHostNote();
  EXPECT_EQ(note.find('\n'), std::string::npos) << note;
  EXPECT_EQ(note.find("KWIZBLIB_PUZZLE_LINK_HOST") != std::string::npos, c.noteNamesPuzzleVariable)
      << note;
  EXPECT_EQ(note.find("KWIZBLIB_CHAIN_LINK_HOST") != std::string::npos, c.noteNamesChainVariable)
      << note;
  if (c.noteNamesPuzzleVariable) {
    EXPECT_NE(note.find(KWIZBLIB_PUZZLE_LINK_HOST), std::string::npos) << note;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variables, RunTimeHosts,
    testing::Values(HostCase{"NeitherSet", {}, {}, {}, {}, true, true},
                    HostCase{"BothSet", "p.test", "c.test", "p.test", "c.test", false, false},
                    HostCase{"OnlyPuzzleSet", "p.test", {}, "p.test", {}, false, true},
                    HostCase{"OnlyChainSet", {}, "c.test:8080", {}, "c.test:8080", true, false},
                    HostCase{"EmptyMeansUnset", "", "", {}, {}, true, true},
                    // Chosen by the user, so not a stand-in the user must be told about.
                    HostCase{"PlaceholderChosenExplicitly", "puzzle-simulator.example",
                             "chain-simulator.example", "puzzle-simulator.example",
                             "chain-simulator.example", false, false}),
    CaseName());

}  // namespace
