#pragma once
// Answer counts of many puzzles on several threads, the same whatever the number of threads.

#include <cstdint>
#include <span>
#include <vector>

#include "puzzlegen/puzzle.h"
#include "rules/rule_set.h"

// The answer count of every puzzle for its goal (puzzleGoal), on `threads` threads (at least
// one), each with a solver of its own. Puzzle i is counted by thread i % threads and its count
// written at index i: a fixed partition, so the result is the same for any number of threads.
std::vector<std::int64_t> countAnswersOnThreads(std::span<const Puzzle> puzzles, RuleSet rules,
                                                unsigned threads);
