#pragma once
// A level's candidate list marked where each candidate fits, and the positions of the marked
// ones: the first step of both Bitboard searches, before and after their shuffles.

#include <array>
#include <cstdint>

#include "chaingen/candidate_table.h"
#include "field/bitboard.h"

// Candidates of columns 1-6 come first in index order, a column's together; those of columns
// 7-12 never fit.
inline constexpr int ColumnCandidates = CandidateBaseRows * ShapeCount;
inline constexpr int FieldCandidates = FieldColumns * ColumnCandidates;

// In a level's list, the bit that marks a candidate that fits; the index is in the bits below.
inline constexpr std::uint16_t FitsBit = 0x8000;
inline constexpr int PositionWords = (CandidateCount + 63) / 64;
using Positions = std::array<std::uint64_t, PositionWords>;  // a bit per list position
using CandidateList = std::array<std::uint16_t, CandidateCount>;

// The level's list before the shuffle: every index in order, marked where the candidate fits on
// the board's heights.
void markFitting(const Bitboard& board, const CandidateTable& table, CandidateList& list);

// The positions of the marked entries of the list.
Positions markedPositions(const CandidateList& list);
