#pragma once
// What a list line claims, checked by playing it: a chain field fires its chain, a puzzle's
// placements are an answer, a collected puzzle was lifted off its chain field, a count is the
// number of answers and a designed puzzle holds the extra pieces it says. Each check gives the
// reason in words, or nothing when the line holds what it claims.

#include <cstdint>
#include <optional>
#include <string>

#include "field/field.h"
#include "puzzlegen/puzzle.h"

class AnswerSolver;

// The pieces the puzzle's start field holds beyond its chain field: those its stored answer
// builds less those of the chain field (the extra pieces of a designed puzzle).
std::int32_t piecesBeyond(const Field& chainField, const Puzzle& puzzle);

// Why the settled field is no chain field as a search finds them: one that fires a chain of
// one group a step.
std::string chainFieldFault(const Field& field);

// Why the puzzle's placements are no answer of it: the start field holds a group already, a pair
// lands outside the field, something vanishes before the last pair, or the last fires nothing.
std::string storedAnswerFault(const Puzzle& puzzle);

// Why the puzzle (whose placements are an answer) was not lifted off the chain field: its answer
// builds the chain field itself, or, for a designed puzzle with `extraPieces`, the chain field
// with that many pieces inserted into its columns and the same chain.
std::string liftFault(const Field& chainField, const Puzzle& puzzle,
                      std::optional<std::int32_t> extraPieces);

// Why a designed puzzle (whose placements are an answer) cannot hold `extraPieces` extra pieces
// when its chain field is not known: more than the designer gives, more than its start field
// holds, or a link whose closing digit does not ask for the chain its answer fires.
std::string designedPuzzleFault(const Puzzle& puzzle, std::int32_t extraPieces);

// Why `count` is not the number of distinct answers of the puzzle (whose placements are an
// answer) for the chain its answer fires, under today's rules or under the real rules.
std::string answerCountFault(const Puzzle& puzzle, std::int64_t count, AnswerSolver& solver);
