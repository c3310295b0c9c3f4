// A puzzle link read by the command line (--link) and pasted into the window: one reader, so
// the two take the same links as the same puzzle and refuse the same links for the same reason.

#include <gtest/gtest.h>

#include <string>

#include "cli/bad_input.h"
#include "cli/given_puzzle.h"
#include "cli/settings.h"
#include "edit/pasted_text.h"
#include "tests/support/case_names.h"

namespace {

// What `solve --link` makes of a link: the puzzle, or the reason after "--link: ".
struct SolvedLink {
  GivenPuzzle puzzle;
  std::string error;
};

SolvedLink solveReads(const std::string& link) {
  Settings settings;
  settings.link = link;
  try {
    return {givenPuzzleFrom(settings, "solve"), ""};
  } catch (const BadInput& refused) {
    const std::string reason = refused.what();
    const std::string option = "--link: ";
    return {{}, reason.starts_with(option) ? reason.substr(option.size()) : reason};
  }
}

struct LinkCase {
  const char* name;
  std::string link;
  bool taken;
};

class PastedAndSolvedLink : public testing::TestWithParam<LinkCase> {};

TEST_P(PastedAndSolvedLink, ReadAlike) {
  const SolvedLink solved = solveReads(GetParam().link);
  const PastedText pasted = readPastedText(GetParam().link);
  EXPECT_EQ(solved.error.empty(), GetParam().taken) << solved.error;
  EXPECT_EQ(pasted.error, solved.error);
  if (!GetParam().taken) {
    EXPECT_EQ(pasted.kind, PastedKind::Nothing);
    return;
  }
  ASSERT_EQ(pasted.kind, PastedKind::Puzzle);
  EXPECT_EQ(pasted.puzzle.start, solved.puzzle.field);
  EXPECT_EQ(pasted.puzzle.pairs, solved.puzzle.pairs);
  EXPECT_EQ(pasted.puzzle.goal, solved.puzzle.goal);
}

INSTANTIATE_TEST_SUITE_P(
    Links, PastedAndSolvedLink,
    testing::Values(LinkCase{"TwoRedsUnderARedPair", "800800_01__u01", true},
                    LinkCase{"WholeLinkOfFourPairs",
                             "http://example.org/simu/pn.html?o00g00g00g0080380A80_g1G1C1o1__u04",
                             true},
                    LinkCase{"OjamaInAPair", "o00g00g00g0080380A80_g1G1O1__u04", false},
                    LinkCase{"EveryPairCodePastYellow", "800800_M1__u01", false},
                    LinkCase{"TwoLinks", "800800_01__u01\n800800_01__u01", false},
                    LinkCase{"PairsCutShort", "800800_012__u01", false},
                    LinkCase{"GoalOfNoChain", "800800_01__u0z", false},
                    LinkCase{"CellOfNoColour", "500000_01__u01", false}),
    CaseName());

}  // namespace
