#pragma once
// The varied search's walk, on either form of the fields of varied_levels.h; both forms give
// the same fields, visits, console lines and draws.
//
// A level counts all its candidates as visited when it is entered (they are tested for fit all
// at once), keeps those that fit, touch no piece of their colour and leave the next level a
// group it can lift, shuffles only those, and tries them in that order. The walk starts at the
// start field and stops at the first field it finds; below a chain key it spends at most the key's
// budget.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chaingen/candidate_table.h"
#include "chaingen/chain_search.h"
#include "chaingen/search_console.h"
#include "chaingen/varied_levels.h"
#include "field/column_towers.h"

// The depth at which a field's chain key is reached: after the groups of the last two steps.
inline constexpr int ChainKeyDepth = 2;

// The visits the search below a key may spend on its first try; each try after one that ran
// out of budget doubles it, up to 2^40 times as much.
inline constexpr std::int64_t FirstKeyBudget = 64 * std::int64_t{CandidateCount};
inline constexpr int MostKeyBudgetDoublings = 40;

// The budget of a key's try after `cuts` tries that ran out.
constexpr std::int64_t keyBudget(int cuts) {
  return FirstKeyBudget << (cuts < MostKeyBudgetDoublings ? cuts : MostKeyBudgetDoublings);
}

template <typename Levels>
class VariedWalk {
 public:
  using Board = typename Levels::Board;

  VariedWalk(ChainFieldGenerator& generator, RandomSource& random, const Levels& levels)
      : generator_(generator),
        random_(random),
        levels_(levels),
        visitLimit_(generator.visitLimit),
        keyDepth_(std::min(ChainKeyDepth, static_cast<int>(generator.chainCount))),
        kept_(static_cast<std::size_t>(generator.chainCount)) {}

  // Walks from `start` again and again, afresh after every field found, until the field cap, a
  // stop, or a walk in which no key's search ran out of budget: every key is used or dead then,
  // and the result is true.
  bool run(const Board& start) {
    for (;;) {
      budgetRanOut_ = false;
      if (keyDepth_ == generator_.chainCount) ++generator_.searchStart;
      const Outcome outcome = walkLevel(start, 0, NoPreviousGroup);
      if (outcome == Outcome::Stop) return false;
      if (outcome == Outcome::Found) {
        if (generator_.results.size() >= MaxChainFields) return false;
        continue;
      }
      if (!budgetRanOut_) return true;
    }
  }

 private:
  // How a level ended: through all its candidates, at a field found, out of the key's budget,
  // or at a stop of the whole run (keepGoing or the visit limit).
  enum class Outcome { Through, Found, OutOfBudget, Stop };

  // Counts the level's candidates, with a progress report where a multiple of ProgressInterval
  // is passed. Through when the level may go on.
  Outcome enterLevel(int depth) {
    if (generator_.stopped) return Outcome::Stop;
    if (generator_.searchVisits > visitLimit_ - CandidateCount) return Outcome::Stop;
    if (depth >= keyDepth_ && generator_.searchVisits >= keyLimit_) return Outcome::OutOfBudget;
    const std::int64_t before = generator_.searchVisits;
    generator_.searchVisits += CandidateCount;
    if (generator_.searchVisits / ProgressInterval != before / ProgressInterval &&
        !reportProgress(generator_, before)) {
      return Outcome::Stop;
    }
    return Outcome::Through;
  }

  // `previous`: the candidate that inserted the board's last group, or NoPreviousGroup.
  Outcome walkLevel(const Board& board, int depth, int previous) {
    if (const Outcome entered = enterLevel(depth); entered != Outcome::Through) return entered;
    const CellCode color = generator_.stepColors[generator_.chainCount - 1 - depth];
    const bool lastLevel = depth + 1 == generator_.chainCount;
    const CellCode nextColor =
        lastLevel ? Empty : generator_.stepColors[generator_.chainCount - 2 - depth];
    KeptCandidates& kept = kept_[static_cast<std::size_t>(depth)];
    levels_.keepCandidates(board, color, nextColor, previous, kept);
    levels_.shuffle(random_, kept);
    Board grown;
    for (const std::uint16_t index : kept) {
      if (!levels_.grow(board, index, color, grown)) continue;
      Outcome outcome = Outcome::Through;
      if (lastLevel) {
        if (levels_.exposed(grown, index)) outcome = keepField(grown);
      } else if (depth + 1 == keyDepth_) {
        outcome = searchBelowKey(grown, index);
      } else {
        outcome = walkLevel(grown, depth + 1, index);
      }
      if (outcome != Outcome::Through) return outcome;
    }
    return Outcome::Through;
  }

  // A field found. In a chain of one or two steps the field is its own key, used up here. A
  // field with a tower is passed over, as if it were no field.
  Outcome keepField(const Board& board) {
    Field field = levels_.toField(board);
    if (hasTowerColumn(field)) return Outcome::Through;
    if (keyDepth_ == generator_.chainCount) {
      KeyRecord& record = keys_[levels_.keyOf(board)];
      if (record.used) return Outcome::Through;
      record.used = true;
    }
    generator_.results.push_back(std::move(field));
    return Outcome::Found;
  }

  // The search below a key that is neither used nor dead, within the key's budget.
  Outcome searchBelowKey(const Board& key, int previous) {
    KeyRecord& record = keys_[levels_.keyOf(key)];
    if (record.used || record.dead) return Outcome::Through;
    ++generator_.searchStart;
    const std::int64_t budget = keyBudget(record.cuts);
    keyLimit_ = generator_.searchVisits < visitLimit_ - budget ? generator_.searchVisits + budget
                                                               : visitLimit_;
    const Outcome outcome = walkLevel(key, keyDepth_, previous);
    if (outcome == Outcome::Found) {
      record.used = true;
    } else if (outcome == Outcome::Through) {
      record.dead = true;
    } else if (outcome == Outcome::OutOfBudget) {
      ++record.cuts;
      budgetRanOut_ = true;
      return Outcome::Through;
    }
    return outcome;
  }

  // What the walk knows of one chain key.
  struct KeyRecord {
    bool used = false;  // a field with this key was found
    bool dead = false;  // the search below it went through every candidate without a field
    int cuts = 0;       // searches below it that ran out of budget
  };

  ChainFieldGenerator& generator_;
  RandomSource& random_;
  const Levels& levels_;
  const std::int64_t visitLimit_;  // the run's own limit
  const int keyDepth_;
  std::int64_t keyLimit_ = 0;         // where the search below the current key runs out of budget
  std::vector<KeptCandidates> kept_;  // by depth
  std::unordered_map<std::string, KeyRecord> keys_;
  bool budgetRanOut_ = false;  // a search below a key in the current walk ran out of budget
};
