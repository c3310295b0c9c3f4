// The designer on chain fields with known results, and every puzzle of a sample of searches
// checked against the brute-force solver.

#include "design/puzzle_designer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chaingen/chain_search.h"
#include "puzzlegen/puzzle_generator.h"
#include "tests/design/designed_puzzle_check.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"
#include "tests/support/step_colors.h"

namespace {

// The lifts generatePuzzles makes of the chain field with seed 1.
std::vector<Puzzle> liftsOf(const Field& chainField, int turns, bool realRules = false) {
  PuzzleGenerator generator;
  generator.sourceField = chainField;
  generator.turnCount = turns;
  generator.realRules = realRules;
  RandomSource random(1);
  generatePuzzles(generator, random);
  return generator.puzzles;
}

DesignResult designed(const Field& chainField, int turns) {
  DesignSettings settings;
  settings.turns = turns;
  AnswerSolver solver;
  return designPuzzles(chainField, liftsOf(chainField, turns), settings, solver);
}

struct KnownField {
  const char* name;
  std::vector<std::string_view> rows;
  int turns;
  int fewestExtraPieces;  // -1: the designer finds nothing
  DesignFailure failure;
};

void PrintTo(const KnownField& known, std::ostream* out) {
  *out << known.name;
}

class DesignerOnKnownFields : public testing::TestWithParam<KnownField> {};

TEST_P(DesignerOnKnownFields, FindsTheFewestExtraPiecesOrSaysWhy) {
  const KnownField& known = GetParam();
  const Field chainField = picture(known.rows);
  const DesignResult result = designed(chainField, known.turns);
  EXPECT_EQ(result.failure, known.failure);
  if (known.fewestExtraPieces < 0) {
    EXPECT_TRUE(result.puzzles.empty());
    EXPECT_FALSE(designFailureText(result.failure, known.turns).empty());
    return;
  }
  ASSERT_FALSE(result.puzzles.empty());
  EXPECT_EQ(result.puzzles.front().extraPieces, known.fewestExtraPieces);
  for (std::size_t i = 0; i < result.puzzles.size(); ++i) {
    SCOPED_TRACE("designed puzzle " + std::to_string(i));
    EXPECT_TRUE(isGoodDesign(chainField, result.puzzles[i], false));
    if (i > 0) {
      EXPECT_LE(result.puzzles[i - 1].extraPieces, result.puzzles[i].extraPieces);
      EXPECT_NE(result.puzzles[i - 1].puzzle.field, result.puzzles[i].puzzle.field);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DesignerOnKnownFields,
    testing::Values(
        // A horizontal pair lifted off the row: the two left can only be met one way.
        KnownField{"LiftingAloneIsEnough", {"..RRRR"}, 1, 0, DesignFailure::None},
        // Every lift of the T can be dropped back in two ways; one more piece takes one away.
        KnownField{"OnePieceMakesItUnique", {"..R...", ".RRR.."}, 1, 1, DesignFailure::None},
        KnownField{"TwoStepsOnePiece",
                   {".G....", ".R....", "RRG...", "GRG..."},
                   2,
                   1,
                   DesignFailure::None},
        // No lift of the L has one answer, and pieces added one at a time never lower the
        // count; two added together do.
        KnownField{"PiecesThatOnlyWorkTogether", {"....R.", "..RRR."}, 1, 2, DesignFailure::None},
        // No lift of the square has one answer, nor gets one with three pieces added: a pair
        // dropped down a full column beside the lifted one always fires too.
        KnownField{"NothingWithinThreePieces",
                   {"RR....", "RR...."},
                   1,
                   -1,
                   DesignFailure::NoneWithinExtras},
        KnownField{"NoPairsToLift", {"RRRR.."}, 3, -1, DesignFailure::NoLift},
        // Four pieces more than the one-step chain uses: the link's digit would ask for two.
        KnownField{"MorePiecesThanTheChainUses",
                   {"GB....", "BG....", "RRRR.."},
                   1,
                   -1,
                   DesignFailure::TooManyPieces}),
    CaseName());

TEST(Designer, ExtraPiecesAllowedKeepTheClosingDigit) {
  EXPECT_EQ(extraPiecesAllowed(picture({"RRRR.."}), 3), 3);
  EXPECT_EQ(extraPiecesAllowed(picture({"RRRR.."}), 1), 1);
  EXPECT_EQ(extraPiecesAllowed(picture({"G.....", "RRRR.."}), 3), 2);
  EXPECT_EQ(extraPiecesAllowed(picture({"GBY...", "RRRR.."}), 3), 0);
  EXPECT_EQ(extraPiecesAllowed(picture({"GBYG..", "RRRR.."}), 3), -1);
  EXPECT_EQ(extraPiecesAllowed(picture({"RRR..."}), 3), -1) << "no chain";
}

// The designer draws nothing: after designChainField the random source is where
// generatePuzzles alone leaves it, and the same seed designs the same puzzles.
TEST(Designer, DrawsOnlyWhatTheLiftsDraw) {
  const Field chainField = picture({".G....", ".R....", "RRG...", "GRG..."});
  DesignSettings settings;
  settings.turns = 2;
  AnswerSolver solver;
  RandomSource designing(7);
  const DesignResult first = designChainField(chainField, settings, designing, solver);
  RandomSource lifting(7);
  PuzzleGenerator generator;
  generator.sourceField = chainField;
  generator.turnCount = 2;
  generatePuzzles(generator, lifting);
  EXPECT_EQ(designing.draw15(), lifting.draw15());
  RandomSource again(7);
  EXPECT_EQ(designChainField(chainField, settings, again, solver).puzzles, first.puzzles);
}

// Each puzzle is reported as soon as it is made: the reports hold the result's puzzles, in the
// order made, before the result puts the fewest extra pieces first.
TEST(Designer, ReportsEachPuzzleAsItIsMade) {
  const Field chainField = picture({".G....", ".R....", "RRG...", "GRG..."});
  DesignSettings settings;
  settings.turns = 2;
  AnswerSolver solver;
  std::vector<DesignedPuzzle> reported;
  const DesignResult result =
      designPuzzles(chainField, liftsOf(chainField, 2), settings, solver,
                    [&reported](const DesignedPuzzle& designed) { reported.push_back(designed); });
  ASSERT_FALSE(result.puzzles.empty());
  ASSERT_EQ(reported.size(), result.puzzles.size());
  for (const DesignedPuzzle& designed : result.puzzles) {
    EXPECT_EQ(std::count(reported.begin(), reported.end(), designed), 1);
  }
}

TEST(Designer, StopsWhenAskedBeforeTheNextLift) {
  const Field chainField = picture({".G....", ".R....", "RRG...", "GRG..."});
  DesignSettings settings;
  settings.turns = 2;
  int asked = 0;
  settings.keepGoing = [&asked] { return ++asked <= 2; };
  AnswerSolver solver;
  const DesignResult result = designPuzzles(chainField, liftsOf(chainField, 2), settings, solver);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(result.liftsCounted, 2);
}

// Sets of pieces are tried together only on a field that has nothing after pieces were given
// one at a time, and only while the budget lasts.
TEST(Designer, TriesSetsOfPiecesOnlyWhereOneAtATimeFoundNothing) {
  const Field lShape = picture({"....R.", "..RRR."});
  DesignSettings settings;
  settings.turns = 1;
  AnswerSolver solver;
  const DesignResult together = designPuzzles(lShape, liftsOf(lShape, 1), settings, solver);
  ASSERT_EQ(together.puzzles.size(), 1u);
  EXPECT_GT(together.liftsSetSearched, 0);
  EXPECT_EQ(together.puzzles.front().extraPieces, 2);

  settings.setCounts = 0;
  const DesignResult oneAtATime = designPuzzles(lShape, liftsOf(lShape, 1), settings, solver);
  EXPECT_TRUE(oneAtATime.puzzles.empty());
  EXPECT_EQ(oneAtATime.failure, DesignFailure::NoneWithinExtras);

  const Field tShape = picture({"..R...", ".RRR.."});
  settings.setCounts = 60;
  const DesignResult found = designPuzzles(tShape, liftsOf(tShape, 1), settings, solver);
  ASSERT_FALSE(found.puzzles.empty());
  EXPECT_EQ(found.liftsSetSearched, 0);
}

// --- A sample of searches --------------------------------------------------------------------

struct SampleSetting {
  const char* name;
  const char* colors;
  int turns;
  bool realRules;
};

void PrintTo(const SampleSetting& setting, std::ostream* out) {
  *out << setting.name;
}

// The chain fields of the setting's search with the seed, and the random source where the
// search left it: the lifts draw from it next.
struct SampleFields {
  std::vector<Field> fields;
  RandomSource random;
};

SampleFields searchedFields(const SampleSetting& setting, unsigned seed) {
  ChainFieldGenerator search;
  std::ostringstream console;
  search.console = &console;
  search.realRules = setting.realRules;
  setStepColors(search, setting.colors);
  RandomSource random(seed);
  generateChainFields(search, random);
  return {std::vector<Field>(search.results.begin(), search.results.end()), random};
}

DesignSettings sampleDesign(const SampleSetting& setting, int wanted) {
  DesignSettings settings;
  settings.turns = setting.turns;
  settings.realRules = setting.realRules;
  settings.wanted = wanted;
  return settings;
}

class DesignedSample : public testing::TestWithParam<SampleSetting> {};

// The first fields of a search, each designed, every puzzle re-counted by the brute-force twin
// and its stored answer replayed.
TEST_P(DesignedSample, EveryPuzzleHasOneAnswerByTheBruteForceSolver) {
  const SampleSetting& setting = GetParam();
  SampleFields sample = searchedFields(setting, 2);
  ASSERT_GE(sample.fields.size(), 4u);
  const DesignSettings settings = sampleDesign(setting, 4);
  AnswerSolver solver;
  int checked = 0;
  int withExtraPieces = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Field& chainField = sample.fields[i];
    const DesignResult result = designChainField(chainField, settings, sample.random, solver);
    for (const DesignedPuzzle& designed : result.puzzles) {
      EXPECT_TRUE(isGoodDesign(chainField, designed, setting.realRules)) << "field " << i;
      ++checked;
      withExtraPieces += designed.extraPieces > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_GT(withExtraPieces, 0) << "the sample exercises the extra pieces";
}

class PieceSetSample : public testing::TestWithParam<SampleSetting> {};

// Fields of a search that only sets of pieces tried together give a puzzle: each such puzzle
// re-counted by the brute-force twin and its stored answer replayed.
TEST_P(PieceSetSample, EveryPuzzleFromSetsOfPiecesHasOneAnswer) {
  const SampleSetting& setting = GetParam();
  SampleFields sample = searchedFields(setting, 1);
  const DesignSettings settings = sampleDesign(setting, 1);
  AnswerSolver solver;
  int fromSets = 0;
  for (std::size_t i = 0; i < sample.fields.size() && i < 20 && fromSets < 2; ++i) {
    const Field& chainField = sample.fields[i];
    const DesignResult result = designChainField(chainField, settings, sample.random, solver);
    if (result.liftsSetSearched == 0 || result.puzzles.empty()) continue;
    ++fromSets;
    EXPECT_TRUE(isGoodDesign(chainField, result.puzzles.front(), setting.realRules))
        << "field " << i;
  }
  EXPECT_GT(fromSets, 0) << "the sample exercises sets of pieces";
}

INSTANTIATE_TEST_SUITE_P(Searches, PieceSetSample,
                         testing::Values(SampleSetting{"FourStepsThreePairs", "RGBY", 3, false},
                                         SampleSetting{"RealRules", "RRGB", 3, true}),
                         CaseName());

INSTANTIATE_TEST_SUITE_P(Searches, DesignedSample,
                         testing::Values(SampleSetting{"ThreeStepsTwoPairs", "RGB", 2, false},
                                         SampleSetting{"FourStepsThreePairs", "RGBY", 3, false},
                                         SampleSetting{"RealRules", "RRGB", 3, true}),
                         CaseName());

}  // namespace
