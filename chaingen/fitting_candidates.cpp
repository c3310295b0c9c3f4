#include "chaingen/fitting_candidates.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The level's list before the shuffle: every index in order, marked where the candidate fits on
// these heights (which stay the same for the whole level). A column's candidates share the
// four heights they are tested on, so with SSE2 eight are tested at once, as windowFits does
// it, with the eight in a column that come last overlapping the eight before them.
void markFitting(const Bitboard& board, const CandidateTable& table, CandidateList& list) {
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
Positions markedPositions(const CandidateList& list) {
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
