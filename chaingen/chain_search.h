#pragma once
// The backward chain search: builds fields that fire a chain of a chosen length with a chosen
// colour at every step, by inserting one tetromino group of four per step under the pieces
// already there, in random order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "field/field.h"
#include "random/random_source.h"

inline constexpr int MaxChainSteps = 19;
inline constexpr int MaxChainFields = 100;
// A run asks keepGoing every ProgressInterval candidates; its progress lines fall at some of
// those points, ever more sparsely (see nextProgressLine in search_console.h).
inline constexpr int ProgressInterval = 100000;
// visitLimit's default: the search runs until the field cap or the end of the search space.
inline constexpr std::int64_t NoVisitLimit = INT64_MAX;

// One trial of the search: where and which shape to insert.
struct ShapeCandidate {
  std::int32_t column = 0;
  std::int32_t baseRow = 0;
  std::int32_t shape = 0;
};

struct ChainFieldGenerator {
  std::vector<Field> results;   // the chain fields of the last run, 0 to 100
  std::int32_t chainCount = 0;  // chain steps, 1 to MaxChainSteps
  std::array<CellCode, MaxChainSteps> stepColors = filledStepColors();  // [0] vanishes first
  Field workField;                         // the field each run starts from
  std::int64_t searchVisits = 0;           // candidates examined in the current run
  std::int64_t visitLimit = NoVisitLimit;  // a run examines at most this many candidates
  std::ostream* console = nullptr;         // where the search's lines go (standard output if null)
  // Real rules: a candidate that puts a piece into row 13 or into column 3, row 12 is refused,
  // so every field found can be played as a real game.
  bool realRules = false;
  // Varied mode: every field found fires a chain of its own (no two leave the same field after
  // any step but the last two); see varied_chain_search.h.
  bool varied = false;
  // Asked every ProgressInterval candidates with the visits so far and the fields found; false
  // stops the run there. Unset, the run goes to its end. A stopped run draws nothing more, keeps
  // its results unshuffled and writes no result line.
  std::function<bool(std::int64_t visits, std::size_t found)> keepGoing;
  bool stopped = false;          // the last run was stopped by keepGoing
  std::int64_t searchStart = 0;  // the varied search's start so far, from 1; 0 in a plain run

  static constexpr std::array<CellCode, MaxChainSteps> filledStepColors() {
    std::array<CellCode, MaxChainSteps> colors{};
    colors.fill(Red);
    return colors;
  }
};

// Runs one search from workField with chainCount and stepColors, drawing from `random`: up to
// 100 fields in random order in results, with the start, progress and result lines on the
// console. In the varied mode each field has a chain of its own, and a run that finds every
// chain there is says how many before the result line.
void generateChainFields(ChainFieldGenerator& generator, RandomSource& random);

// The recursive search: inserts the group of chain step chainCount - depth into a copy of the
// field, and recurses or keeps the field. Never changes the field it is given. Runs on a
// Bitboard when the field and the colours allow it, else as searchChainsPlain.
void searchChains(ChainFieldGenerator& generator, RandomSource& random, const Field& field,
                  int depth);

// generateChainFields with searchChainsPlain: the reference for the faster search.
void generateChainFieldsPlain(ChainFieldGenerator& generator, RandomSource& random);

// searchChains cell by cell on Field values, with the plain group tests.
void searchChainsPlain(ChainFieldGenerator& generator, RandomSource& random, const Field& field,
                       int depth);
