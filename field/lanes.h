#pragma once
// A 128-bit value seen as eight 16-bit lanes: one lane per field column (lanes 6 and 7 stay
// zero), one bit per row, row 1 in bit 0. The field's bit-parallel tests are written on it.
//
// Two implementations with the same operations: SseLanes on the SSE2 instructions that every
// x86-64 has, and PortableLanes on two 64-bit words (lanes 0-3 in `low`, 4-7 in `high`) for
// any other machine. `Lanes` is the one the build uses; tests check that both agree.

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE4_1__)
#include <smmintrin.h>
#endif

using LaneWords = std::array<std::uint16_t, 8>;

class PortableLanes {
 public:
  constexpr PortableLanes() = default;

  static constexpr PortableLanes fromWords(const LaneWords& words) {
    PortableLanes lanes;
    for (int i = 0; i < 4; ++i) {
      lanes.low |= std::uint64_t{words[i]} << (16 * i);
      lanes.high |= std::uint64_t{words[i + 4]} << (16 * i);
    }
    return lanes;
  }

  constexpr LaneWords words() const {
    LaneWords words{};
    for (int i = 0; i < 4; ++i) {
      words[i] = static_cast<std::uint16_t>(low >> (16 * i));
      words[i + 4] = static_cast<std::uint16_t>(high >> (16 * i));
    }
    return words;
  }

  friend constexpr PortableLanes operator&(PortableLanes a, PortableLanes b) {
    return {a.low & b.low, a.high & b.high};
  }
  friend constexpr PortableLanes operator|(PortableLanes a, PortableLanes b) {
    return {a.low | b.low, a.high | b.high};
  }
  PortableLanes& operator&=(PortableLanes other) { return *this = *this & other; }
  PortableLanes& operator|=(PortableLanes other) { return *this = *this | other; }

  // This value with the bits of `other` cleared.
  constexpr PortableLanes without(PortableLanes other) const {
    return {low & ~other.low, high & ~other.high};
  }

  // Every lane shifted toward higher bits by N (a row up), bits leaving the lane dropped.
  template <int N>
  constexpr PortableLanes rowsUp() const {
    constexpr std::uint64_t keep = laneRepeat(static_cast<std::uint16_t>(0xFFFFu << N));
    return {(low << N) & keep, (high << N) & keep};
  }

  // Every lane shifted toward lower bits by N (a row down), bits leaving the lane dropped.
  template <int N>
  constexpr PortableLanes rowsDown() const {
    constexpr std::uint64_t keep = laneRepeat(static_cast<std::uint16_t>(0xFFFFu >> N));
    return {(low >> N) & keep, (high >> N) & keep};
  }

  // Lane i moved to lane i + 1 (a column to the right); lane 0 becomes zero.
  constexpr PortableLanes columnRight() const { return {low << 16, (high << 16) | (low >> 48)}; }

  // Lane i moved to lane i - 1 (a column to the left); lane 7 becomes zero.
  constexpr PortableLanes columnLeft() const { return {(low >> 16) | (high << 48), high >> 16}; }

  // Lane by lane, the low 16 bits of this times `factors` (a factor 2^k shifts the lane by k).
  constexpr PortableLanes timesLanes(PortableLanes factors) const {
    const LaneWords a = words();
    const LaneWords b = factors.words();
    LaneWords product{};
    for (int i = 0; i < 8; ++i) product[i] = static_cast<std::uint16_t>(a[i] * b[i]);
    return fromWords(product);
  }

  constexpr bool isZero() const { return (low | high) == 0; }

  // Bit i set when lane i holds a bit.
  constexpr unsigned nonEmptyLanes() const {
    const LaneWords lanes = words();
    unsigned result = 0;
    for (int i = 0; i < 8; ++i) result |= static_cast<unsigned>(lanes[i] != 0) << i;
    return result;
  }
  friend constexpr bool operator==(PortableLanes a, PortableLanes b) {
    return a.low == b.low && a.high == b.high;
  }
  constexpr int bitCount() const { return std::popcount(low) + std::popcount(high); }

 private:
  constexpr PortableLanes(std::uint64_t lowWord, std::uint64_t highWord)
      : low(lowWord), high(highWord) {}
  static constexpr std::uint64_t laneRepeat(std::uint16_t lane) {
    return std::uint64_t{lane} * 0x0001000100010001u;
  }

  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

#if defined(__SSE2__)

class SseLanes {
 public:
  SseLanes() : value(_mm_setzero_si128()) {}

  static SseLanes fromWords(const LaneWords& words) {
    return SseLanes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words.data())));
  }

  LaneWords words() const {
    LaneWords words;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words.data()), value);
    return words;
  }

  friend SseLanes operator&(SseLanes a, SseLanes b) { return _mm_and_si128(a.value, b.value); }
  friend SseLanes operator|(SseLanes a, SseLanes b) { return _mm_or_si128(a.value, b.value); }
  SseLanes& operator&=(SseLanes other) { return *this = *this & other; }
  SseLanes& operator|=(SseLanes other) { return *this = *this | other; }

  SseLanes without(SseLanes other) const { return _mm_andnot_si128(other.value, value); }

  template <int N>
  SseLanes rowsUp() const {
    return _mm_slli_epi16(value, N);
  }
  template <int N>
  SseLanes rowsDown() const {
    return _mm_srli_epi16(value, N);
  }

  SseLanes columnRight() const { return _mm_slli_si128(value, 2); }
  SseLanes columnLeft() const { return _mm_srli_si128(value, 2); }

  SseLanes timesLanes(SseLanes factors) const { return _mm_mullo_epi16(value, factors.value); }

  bool isZero() const {
#if defined(__SSE4_1__)
    return _mm_testz_si128(value, value) != 0;
#else
    return _mm_movemask_epi8(_mm_cmpeq_epi8(value, _mm_setzero_si128())) == 0xFFFF;
#endif
  }
  // Bit i set when lane i holds a bit: the empty lanes compared to zero, packed to a byte each
  // and gathered by the byte mask.
  unsigned nonEmptyLanes() const {
    const __m128i empty = _mm_cmpeq_epi16(value, _mm_setzero_si128());
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(empty, empty))) & 0xFFu;
  }

  friend bool operator==(SseLanes a, SseLanes b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(a.value, b.value)) == 0xFFFF;
  }
  int bitCount() const {
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(value));
    const auto high =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(value, value)));
    return std::popcount(low) + std::popcount(high);
  }

 private:
  SseLanes(__m128i v) : value(v) {}  // NOLINT: implicit from the intrinsics' results
  __m128i value;
};

using Lanes = SseLanes;

#else

using Lanes = PortableLanes;

#endif

// Lanes from eight words, for constants and tests.
inline Lanes lanesOf(const LaneWords& words) {
  return Lanes::fromWords(words);
}
