#pragma once
// The effort figure E of a one-answer puzzle and its grade: how far down a natural order of
// tries the answer lies.
//
// Pair k (of n, answer a1..an) is tried on the field a1..a(k-1) leave. The natural score of a
// legal placement p of it: t = how many of its two pieces lie in rows 1-12 and share an edge
// with a piece of their colour in rows 1-12 other than the pair's own other piece, before
// anything vanishes; for a pair before the last -1 when the drop makes a group of four, else t;
// for the last pair 10 + t when the drop makes a group (fires a chain of any length), else t.
// Placements that put the same colours into the same cells are one placement.
//
//   E = 1 + sum over k, over the legal placements p != ak of pair k, of w(p) * L(p)
//
// w(p) = 1 when p scores more than ak, 1/2 when the same, 0 when less. L(p), the tries below p:
// for the last pair 1 when p fires, else 0; for a pair before it 0 when p fires, else the number
// of ways to drop the pairs after it (legal placements, one of each set that lands alike) in
// which no pair but the last makes a group and the last does. Legal: both pieces land in row 13
// or below, and under the real rules the pair can be moved there (a drop that would lose the
// game there still counts as a try).
//
// Grade: 1 for E < 10, 2 for E < 100, 3 for E < 1000, 4 from 1000 on.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "field/field.h"
#include "field/pair.h"
#include "puzzlegen/puzzle.h"
#include "rules/rule_set.h"

// An effort figure, kept in halves so that the ties' weight of one half stays exact.
struct Effort {
  std::int64_t halves = 2;  // 2 E
  bool operator==(const Effort&) const = default;
};

inline constexpr int EasiestGrade = 1;
inline constexpr int HardestGrade = 4;

// The grade of the figure, 1 to 4.
int effortGrade(Effort effort);

// The figure as the lines write it: a whole number, or one digit after the point ("20.5").
std::string effortText(Effort effort);

// The figure the text writes as effortText does (1 or more); nothing for any other text.
std::optional<Effort> effortFromText(std::string_view text);

// E of the puzzle whose one answer is `answer` (one placement per pair, in play order), on the
// start field settled, on the solver's bit boards. The answer must be one: every placement
// legal, nothing vanishing before the last pair, the last making a group.
Effort answerEffort(const Field& start, std::span<const PairColors> pairs,
                    std::span<const PairPlacement> answer, RuleSet rules = {});

// The same figure by the definition, cell by cell on Field values: the reference for
// answerEffort.
Effort answerEffortPlain(const Field& start, std::span<const PairColors> pairs,
                         std::span<const PairPlacement> answer, RuleSet rules = {});

// E of a puzzle known to have exactly one answer for its goal, which is then its stored
// answer (a designed puzzle, or one the solver counted): no solve is needed.
Effort storedAnswerEffort(const Puzzle& puzzle, RuleSet rules = {});

class AnswerSolver;

// E of a puzzle with exactly one answer for its goal (the chain its stored answer builds);
// nothing for any other puzzle.
std::optional<Effort> puzzleEffort(const Puzzle& puzzle, RuleSet rules, AnswerSolver& solver);

// The grade of a puzzle with exactly one answer for its goal; nothing for any other puzzle.
std::optional<int> puzzleGrade(const Puzzle& puzzle, RuleSet rules = {});
