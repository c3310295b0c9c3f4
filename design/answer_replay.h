#pragma once
// Answers replayed on a Field, cell by cell: whether an answer still fires its goal on a start
// field that was given extra pieces, which cells its pairs land in, and the field it builds.
// Answers and pairs are in play order.

#include <span>

#include "field/field.h"
#include "field/pair.h"
#include "rules/rule_set.h"

// True when the answer can be played on the start field under the rules: every placement is
// allowed, nothing vanishes before the last pair, the last pair fires a chain of exactly `goal`,
// and under the real rules no turn is lost.
bool answerFiresGoal(const Field& start, std::span<const PairColors> pairs,
                     std::span<const PairPlacement> answer, int goal, RuleSet rules);

// The field the answer builds: every pair dropped onto the start field, nothing fired. False
// when a pair cannot be dropped.
bool fieldBuilt(const Field& start, std::span<const PairColors> pairs,
                std::span<const PairPlacement> answer, Field& built);

// True when the two answers put the same colours into the same cells, pair by pair (the
// solver's rule for telling answers apart).
bool sameAnswer(const Field& start, std::span<const PairColors> pairs,
                std::span<const PairPlacement> first, std::span<const PairPlacement> second);
