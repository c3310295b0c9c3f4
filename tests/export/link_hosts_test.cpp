/*
 * Checks how the hosts of the puzzle and chain links are chosen. isPlaceholderHost decides which
 * host names count as placeholders. KWIZBLIB_PUZZLE_LINK_HOST and KWIZBLIB_CHAIN_LINK_HOST in the
 * environment override the build's hosts when they hold a usable value; a value with a control
 * byte or a space is refused and the build's host is kept. placeholderHostNote gives a one-line
 * note naming each variable whose build host is still a placeholder, and saying which variables
 * were refused. Each test sets or clears both variables through ScopedEnvironment, then reads the
 * hosts, a built chain link and the note.
 */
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
  // Whether isPlaceholderHost should accept the host.
  bool placeholder;
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaceholderHost : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderHost, OnlyNamesUnderTheReservedExampleNameStandIn) {
  EXPECT_EQ(isPlaceholderHost(GetParam().host), GetParam().placeholder);
}

// The bare name "example" and names ending in ".example" are accepted. "myexample" lacks the dot,
// and "simulator.example.org" has the word only in its middle, so both are rejected.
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
  // The value to put into the environment; nothing leaves the variable unset.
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
  // Both variables are listed every time, with nothing for an unset one, so each case fixes
  // everything the hosts are read from.
  const ScopedEnvironment environment({{"KWIZBLIB_PUZZLE_LINK_HOST", c.puzzleVariable},
                                       {"KWIZBLIB_CHAIN_LINK_HOST", c.chainVariable}});
  EXPECT_EQ(puzzleLinkHost(), c.puzzleHost.value_or(KWIZBLIB_PUZZLE_LINK_HOST));
  EXPECT_EQ(chainLinkHost(), c.chainHost.value_or(KWIZBLIB_CHAIN_LINK_HOST));
  // A placeholder left as the build set it sends the link to the pages on this machine, when
  // they are there; a host chosen at run time is always the link's.
  const std::optional<std::filesystem::path> pages = localPagesFolder();
  const bool local = !c.chainHost && isPlaceholderHost(KWIZBLIB_CHAIN_LINK_HOST) && pages;
  EXPECT_TRUE(buildChainLink(Field{}).starts_with(
      local ? fileAddress(*pages) + "blib/rensim/index.html??" : "http://" + chainLinkHost() + "/"))
      << buildChainLink(Field{});

  // The note checks only say something when both build hosts pass isPlaceholderHost, so a build
  // with a real host skips them.
  if (!isPlaceholderHost(KWIZBLIB_PUZZLE_LINK_HOST) ||
      !isPlaceholderHost(KWIZBLIB_CHAIN_LINK_HOST)) {
    GTEST_SKIP() << "this build sets real hosts";
  }
  const std::string note = placeholderHostNote();
  EXPECT_EQ(note.find('\n'), std::string::npos) << note;
  // The note names a variable exactly when its host still comes from the build. NeitherSet names
  // both variables, and OnlyPuzzleSet names only the chain one.
  EXPECT_EQ(note.find("KWIZBLIB_PUZZLE_LINK_HOST") != std::string::npos, c.noteNamesPuzzleVariable)
      << note;
  EXPECT_EQ(note.find("KWIZBLIB_CHAIN_LINK_HOST") != std::string::npos, c.noteNamesChainVariable)
      << note;
  // When the note names the puzzle variable, it also quotes the build's puzzle host.
  if (c.noteNamesPuzzleVariable) {
    EXPECT_NE(note.find(KWIZBLIB_PUZZLE_LINK_HOST), std::string::npos) << note;
  }
}

// EmptyMeansUnset gives the build hosts and a note naming both variables. LettersBeyondAscii keeps
// a non-ASCII host as written. A placeholder chosen at run time removes its variable from the
// note.
INSTANTIATE_TEST_SUITE_P(
    Variables, RunTimeHosts,
    testing::Values(
        HostCase{"NeitherSet", {}, {}, {}, {}, true, true},
        HostCase{"BothSet", "p.test", "c.test", "p.test", "c.test", false, false},
        HostCase{"OnlyPuzzleSet", "p.test", {}, "p.test", {}, false, true},
        HostCase{"OnlyChainSet", {}, "c.test:8080", {}, "c.test:8080", true, false},
        HostCase{"EmptyMeansUnset", "", "", {}, {}, true, true},
        HostCase{"LettersBeyondAscii", "r\u00e4tsel.test", {}, "r\u00e4tsel.test", {}, false, true},
        // Chosen by the user, so not a stand-in the user must be told about.
        HostCase{"PlaceholderChosenExplicitly", "puzzle-simulator.example",
                 "chain-simulator.example", "puzzle-simulator.example", "chain-simulator.example",
                 false, false}),
    CaseName());

// A host that would split a printed link over lines, or into words, is refused: the build's host
// is used, and the note says so on its one line without repeating what was refused.
struct RefusedHostCase {
  const char* name;
  Value puzzleVariable;  // nothing: a usable host, p.test
  Value chainVariable;   // nothing: c.test
};

void PrintTo(const RefusedHostCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedHosts : public testing::TestWithParam<RefusedHostCase> {};

// True when the text holds a byte below the space or DEL.
bool holdsControlByte(const std::string& text) {
  // Each byte is cast to unsigned char first, so bytes of 0x80 and above, as in UTF-8 letters, are
  // not read as negative numbers below 0x20.
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

TEST_P(RefusedHosts, TheBuildsHostIsUsedAndOneLineSaysWhy) {
  const RefusedHostCase& c = GetParam();
  const ScopedEnvironment environment(
      {{"KWIZBLIB_PUZZLE_LINK_HOST", c.puzzleVariable.value_or("p.test")},
       {"KWIZBLIB_CHAIN_LINK_HOST", c.chainVariable.value_or("c.test")}});
  // A case refuses a variable exactly when it gives a value for it. The other variable gets a
  // usable host, which must still be taken.
  const bool puzzleRefused = c.puzzleVariable.has_value();
  const bool chainRefused = c.chainVariable.has_value();
  EXPECT_EQ(puzzleLinkHost(), puzzleRefused ? KWIZBLIB_PUZZLE_LINK_HOST : "p.test");
  EXPECT_EQ(chainLinkHost(), chainRefused ? KWIZBLIB_CHAIN_LINK_HOST : "c.test");
  // Whatever host ends up in it, the built link must hold no control byte and no space.
  EXPECT_FALSE(holdsControlByte(buildChainLink(Field{})));
  EXPECT_EQ(buildChainLink(Field{}).find(' '), std::string::npos);

  const std::string note = placeholderHostNote();
  EXPECT_FALSE(holdsControlByte(note)) << note;
  EXPECT_EQ(note.find("KWIZBLIB_PUZZLE_LINK_HOST is refused") != std::string::npos, puzzleRefused)
      << note;
  EXPECT_EQ(note.find("KWIZBLIB_CHAIN_LINK_HOST is refused") != std::string::npos, chainRefused)
      << note;
  // Every refused value here contains "evil", so the word's absence shows the note did not quote
  // what it refused.
  EXPECT_EQ(note.find("evil"), std::string::npos) << "the refused value is not repeated: " << note;
}

// NextLineOfTheSecondControlSet is U+0085, written in UTF-8 as two bytes of 0x80 or above.
// holdsControlByte would pass it, yet the host must still be refused.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedHosts,
    testing::Values(RefusedHostCase{"PuzzleLineEnd", "p.test\nevil.test", {}},
                    RefusedHostCase{"ChainCarriageReturn", {}, "c.test\revil.test"},
                    RefusedHostCase{"Tab", "p.test\tevil", {}},
                    RefusedHostCase{"SpaceInside", "p.test evil", {}},
                    RefusedHostCase{"LeadingSpace", " evil.test", {}},
                    RefusedHostCase{"TerminalEscape", "\x1b[2Jevil.test", {}},
                    RefusedHostCase{"Delete", "evil\x7f.test", {}},
                    RefusedHostCase{"NextLineOfTheSecondControlSet", "evil\u0085.test", {}},
                    RefusedHostCase{"BothRefused", "evil.test\n", "\nevil.test"}),
    CaseName());

}  // namespace
