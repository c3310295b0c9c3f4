// Where assertions are on (the Checked build the sanitizer tests use), reading or writing past
// the end of the basic game types stops the program at once instead of touching other memory.

#include <gtest/gtest.h>

#include <functional>

#include "field/bitboard.h"
#include "field/field.h"
#include "field/groups.h"
#include "puzzlegen/puzzle.h"
#include "rules/placements.h"
#include "rules/real_rules.h"
#include "tests/support/case_names.h"

namespace {

struct AccessCase {
  const char* name;
  std::function<void()> access;
};

// Keeps the compiler from dropping a read whose value is not used.
template <typename T>
void use(const T& value) {
  volatile auto kept = value;
  (void)kept;
}

Puzzle onePairPuzzle() {
  Puzzle puzzle;
  puzzle.colors.push_back({Red, Green});
  puzzle.placements.push_back({3, 0});
  return puzzle;
}

class CheckedAccess : public testing::TestWithParam<AccessCase> {};

TEST_P(CheckedAccess, StopsTheProgram) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(GetParam().access(), "Assertion");
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedAccess,
    testing::Values(AccessCase{"FieldCellLeftOfColumnOne", [] { Field{}.at(0, 1) = Red; }},
                    AccessCase{"FieldCellAboveRowThirteen", [] { Field{}.at(1, 14) = Red; }},
                    AccessCase{"FieldCellRightOfColumnSix", [] { use(Field{}.at(7, 1)); }},
                    AccessCase{"BitboardCellBelowRowOne", [] { use(cellBit(1, 0).isZero()); }},
                    AccessCase{"SlotPastOjama", [] { use(slotCode(CodeSlots)); }},
                    AccessCase{"VisitGridPastItsFrame", [] { VisitGrid{}.mark(8, 1); }},
                    AccessCase{"PlacementPastTheList",
                               [] {
                                 use(pairPlacements({Red, Green})[22].column);
                               }},
                    AccessCase{"PairToPlayPastTheLast",
                               [] { use(onePairPuzzle().pairToPlay(1).color1); }},
                    AccessCase{"PlacementToPlayBeforeTheFirst",
                               [] { use(onePairPuzzle().placementToPlay(-1).column); }},
                    AccessCase{"LastPairOfNone", [] { use(Puzzle{}.colors.back().color1); }}),
    CaseName());

}  // namespace
