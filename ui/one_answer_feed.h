#pragma once
// The one-answer puzzles a running collection has found so far, handed from the worker's job to
// the frame: the job adds each puzzle as it is found, the frame copies those it has not seen yet.
// Both sides hold the lock only to copy a few entries.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "puzzlegen/puzzle.h"

class OneAnswerFeed {
 public:
  // Adds a puzzle found, made from the chain field at `chainIndex` of the list collected from.
  void add(const Puzzle& puzzle, std::int32_t chainIndex) {
    const std::lock_guard<std::mutex> lock(mutex_);
    puzzles_.push_back(puzzle);
    chainIndices_.push_back(chainIndex);
  }

  // Appends to `puzzles` and `chainIndices` the entries found past their size, in the order
  // found; the two lists hold the same number of entries before and after.
  void copyNew(std::vector<Puzzle>& puzzles, std::vector<std::int32_t>& chainIndices) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = puzzles.size(); i < puzzles_.size(); ++i) {
      puzzles.push_back(puzzles_[i]);
      chainIndices.push_back(chainIndices_[i]);
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Puzzle> puzzles_;
  std::vector<std::int32_t> chainIndices_;
};
