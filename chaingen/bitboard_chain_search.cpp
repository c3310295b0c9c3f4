#include "chaingen/bitboard_chain_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chaingen/candidate_shuffle.h"
#include "chaingen/candidate_table.h"
#include "chaingen/search_console.h"
#include "field/bitboard_groups.h"

namespace {

// Candidates of columns 1-6 come first in index order, a column's together; those of columns
// 7-12 never fit.
constexpr int ColumnCandidates = CandidateBaseRows * ShapeCount;
constexpr int FieldCandidates = FieldColumns * ColumnCandidates;

// In a level's list, the bit that marks a candidate that fits; the index is in the bits below.
constexpr std::uint16_t FitsBit = 0x8000;
constexpr int PositionWords = (CandidateCount + 63) / 64;
using Positions = std::array<std::uint64_t, PositionWords>;  // a bit per list position

// The level's list before the shuffle: every index in order, marked where the candidate fits on
// these heights (which stay the same for the whole level). A column's candidates share the
// four heights they are tested on, so with SSE2 eight are tested at once, as windowFits does
// it, with the eight in a column that come last overlapping the eight before them.
void markFitting(const Bitboard& board, const CandidateTable& table,
                 std::array<std::uint16_t, CandidateCount>& list) {
#if defined(__SSE2__)
  static_assert(ColumnCandidates >= 8);
  const __m128i topBits = _mm_set1_epi32(static_cast<int>(0x80808080u));
  const __m128i mark = _mm_set1_epi16(static_cast<short>(FitsBit));
  const __m128i steps = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
  for (int column = 0; column < FieldColumns; ++column) {
    std::uint32_t window;
    std::memcpy(&window, board.heights.data() + column, sizeof window);
    const __m128i windows = _mm_set1_epi32(static_cast<int>(window));
    const __m128i windowsTop = _mm_or_si128(windows, topBits);
    // All ones in each 32-bit lane whose candidate (from `first` on) fits.
    const auto fourFit = [&](int first) {
      const __m128i lowest =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.lowestHeights.data() + first));
      const __m128i highest =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.highestHeights.data() + first));
      const __m128i highEnough = _mm_sub_epi32(windowsTop, lowest);
      const __m128i lowEnough = _mm_sub_epi32(_mm_or_si128(highest, topBits), windows);
      const __m128i both = _mm_and_si128(_mm_and_si128(highEnough, lowEnough), topBits);
      return _mm_cmpeq_epi32(both, topBits);
    };
    for (int offset = 0; offset < ColumnCandidates; offset += 8) {
      const int first = column * ColumnCandidates + std::min(offset, ColumnCandidates - 8);
      const __m128i fits = _mm_packs_epi32(fourFit(first), fourFit(first + 4));
      const __m128i indices = _mm_add_epi16(_mm_set1_epi16(static_cast<short>(first)), steps);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(list.data() + first),
                       _mm_or_si128(indices, _mm_and_si128(fits, mark)));
    }
  }
#else
  for (int column = 0; column < FieldColumns; ++column) {
    std::uint32_t window;
    std::memcpy(&window, board.heights.data() + column, sizeof window);
    for (int index = column * ColumnCandidates; index < (column + 1) * ColumnCandidates; ++index) {
      const bool fits = windowFits(window, table.fits[index]);
      list[index] = static_cast<std::uint16_t>(index | (fits ? FitsBit : 0));
    }
  }
#endif
  std::copy(table.ordered.begin() + FieldCandidates, table.ordered.end(),
            list.begin() + FieldCandidates);
}

// The positions of the marked entries of the list.
//
// Eight entries at a time: saturating each to a signed byte keeps its sign, the mark, and the
// byte signs gather into eight bits:
//   entries      8005 0012 8300 0007 ...   (marked: the first and the third)
//   as bytes     80   12   80   07   ...
//   sign bits    1    0    1    0    ...   -> positions bits 0 to 7
Positions markedPositions(const std::array<std::uint16_t, CandidateCount>& list) {
  Positions positions{};
#if defined(__SSE2__)
  static_assert(CandidateCount % 8 == 0);
  std::array<std::uint8_t, sizeof(Positions)> bytes{};
  for (int chunk = 0; chunk < CandidateCount / 8; ++chunk) {
    const __m128i entries =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(list.data() + chunk * 8));
    bytes[chunk] =
        static_cast<std::uint8_t>(_mm_movemask_epi8(_mm_packs_epi16(entries, _mm_setzero_si128())));
  }
  std::memcpy(positions.data(), bytes.data(), sizeof positions);  // little-endian: byte 0 low
#else
  for (int position = 0; position < CandidateCount; ++position) {
    if ((list[position] & FitsBit) != 0)
      positions[position / 64] |= std::uint64_t{1} << (position % 64);
  }
#endif
  return positions;
}

struct Search {
  ChainFieldGenerator& generator;
  const CandidateTable& table;
  RandomSource& random;
  // The candidates visited so far. generator.searchVisits is brought up to date only where it
  // is read: for a progress line and at the end of the search.
  std::int64_t visits;
  // The next visit count at which the loop does more than count: a progress line, the visit
  // past the limit, or the first visit after the field cap is reached (all three stop or write
  // something). Always above visits.
  std::int64_t checkpoint;
};

// The checkpoint after search.visits.
std::int64_t nextCheckpoint(const Search& search) {
  const ChainFieldGenerator& generator = search.generator;
  const std::int64_t visits = search.visits;
  if (generator.results.size() >= MaxChainFields || visits >= generator.visitLimit)
    return visits + 1;
  const std::int64_t progress = (visits / ProgressInterval + 1) * ProgressInterval;
  return generator.visitLimit < progress ? generator.visitLimit + 1 : progress;
}

// Counts the visits up to `visit`, doing at each checkpoint on the way what every visit of the
// plain search checks: the limit (stop uncounted), the progress line (and a stop asked for
// there), the field cap (stop counted). False when the level has to stop; the checkpoint then stops
// every level above at its next visit as well.
bool countVisitsTo(Search& search, std::int64_t visit) {
  ChainFieldGenerator& generator = search.generator;
  while (search.checkpoint <= visit) {
    const std::int64_t reached = search.checkpoint;
    if (reached - 1 >= generator.visitLimit) {
      search.visits = reached - 1;
      return false;
    }
    search.visits = reached;
    if (reached % ProgressInterval == 0) {
      generator.searchVisits = reached;
      reportProgress(generator);
    }
    if (generator.stopped || generator.results.size() >= MaxChainFields) {
      search.checkpoint = reached + 1;
      return false;
    }
    search.checkpoint = nextCheckpoint(search);
  }
  search.visits = visit;
  return true;
}

void searchLevel(Search& search, const Bitboard& board, int depth) {
  ChainFieldGenerator& generator = search.generator;
  const CandidateTable& table = search.table;
  const int slot = codeSlot(generator.stepColors[generator.chainCount - 1 - depth]);
  const bool lastLevel = depth + 1 >= generator.chainCount;
  // Whether a candidate fits depends on this level's heights alone: each is tested once, before
  // the shuffle, and only the positions of those that fit are gone through; the others are
  // only counted.
  std::array<std::uint16_t, CandidateCount> order;
  markFitting(board, table, order);
  shuffleCandidates(order, search.random);
  const Positions fitting = markedPositions(order);

  // The visit count at a position p of this level is p + 1 + before, where `before` also
  // takes in the visits of the levels below.
  std::int64_t before = search.visits;
  for (int word = 0; word < PositionWords; ++word) {
    for (std::uint64_t bits = fitting[word]; bits != 0; bits &= bits - 1) {
      const std::int64_t position = word * 64 + std::countr_zero(bits);
      const std::int64_t visit = before + position + 1;
      if (visit >= search.checkpoint && !countVisitsTo(search, visit)) return;
      const int index = order[position] & ~FitsBit;
      const PlacementCells& cells = table.cells[index];
      // The new group lies within rows 1-9 and is connected, so it has more than four pieces
      // exactly when a piece of its colour touches it; else it is a group of its own, left out
      // of the test of the others. Most candidates fail here, so only the mask of the group's
      // colour is grown for this test.
      if (!(cells.border & liftedCode(board.codes[slot], cells)).isZero()) continue;
      Bitboard grown = board;
      insertPlacement(grown, table.fits[index], cells, slot);
      std::array<Lanes, CodeSlots> others = grown.codes;
      others[slot] = others[slot].without(cells.group);
      if (anyGroupOfFour(others)) continue;
      if (!lastLevel) {
        search.visits = visit;
        searchLevel(search, grown, depth + 1);
        before = search.visits - position - 1;
        continue;
      }
      // The group's whole area is the group itself: exposed when a cell two rows above one of
      // its pieces is empty.
      const Lanes empty = fieldCells().without(occupiedCells(grown));
      if ((cells.group & empty.rowsDown<2>()).isZero()) continue;
      generator.results.push_back(toField(grown));
      if (generator.results.size() >= MaxChainFields) {
        search.visits = visit;
        search.checkpoint = visit + 1;
      }
    }
  }
  countVisitsTo(search, before + CandidateCount);
}

}  // namespace

bool bitboardSearchApplies(const ChainFieldGenerator& generator, const Field& field,
                           Bitboard& board) {
  for (int step = 0; step < generator.chainCount; ++step) {
    if (codeSlot(generator.stepColors[step]) < 0) return false;
  }
  return isSettled(field) && toBitboard(field, board);
}

void searchChainsOnBitboard(ChainFieldGenerator& generator, RandomSource& random,
                            const Bitboard& board, int depth) {
  Search search{generator, candidateTable(generator.realRules), random, generator.searchVisits, 0};
  search.checkpoint = nextCheckpoint(search);
  searchLevel(search, board, depth);
  generator.searchVisits = search.visits;
}
