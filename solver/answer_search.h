#pragma once
// The state of one search of the fast solver, shared by its parts: what stays fixed while the
// placements are tried, the path when listing, the positions searched, and what the last pair
// keeps from the position before it.

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "field/bitboard.h"
#include "field/pair.h"
#include "rules/placements.h"
#include "solver/answers.h"
#include "solver/first_vanish_boards.h"

class PositionMemo;

// One search: what stays fixed while the placements are tried, and the path when listing.
struct AnswerSearch {
  int pairCount = 0;
  int goal = 0;
  bool realRules = false;
  bool startVanishes = false;  // the start field already holds a group of four
  std::array<std::array<int, 2>, MaxAnswerPairs> slots{};  // the colour slots of each pair's pieces
  std::array<PlacementList, MaxAnswerPairs> candidates{};
  std::array<PairPlacement, MaxAnswerPairs> path{};
  PositionMemo* memo = nullptr;
  std::vector<Answer>* list = nullptr;  // null when only counting
  std::int64_t positions = 0;           // searched so far (SolveProgress::positions)
  // The position count at which the progress is reported next; never reached without a report.
  std::int64_t nextReport = INT64_MAX;
  const SolveProgressReport* report = nullptr;
  std::int64_t reportInterval = 0;
  FirstVanishBoards firstVanish;  // of the position before the last pair
  // The pieces the pair before the last put on its position (none when there is one pair).
  std::array<PairPiece, 2> riders{};
  int riderCount = 0;
  // The last pair's landing marks (the cells where a piece fires) on the parent position, for
  // its two colours: a colour the riders do not add to keeps them.
  std::array<LaneWords, 2> parentFires{};
};

// Lists the path as an answer when listing; returns 1, the answer counted.
inline std::int64_t answerFound(AnswerSearch& s) {
  assert(s.pairCount >= 1 && s.pairCount <= MaxAnswerPairs);
  if (s.list != nullptr) s.list->emplace_back(s.path.begin(), s.path.begin() + s.pairCount);
  return 1;
}
