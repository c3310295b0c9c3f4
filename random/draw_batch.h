#pragma once
// Draws of a LibcRandom generated in a straight line instead of around its ring, for the
// shuffles that take a thousand draws at once.
//
// The generator's words obey x[n] = x[n-31] + x[n-3] (mod 2^32). Laid out oldest first, the
// state continues by appending, with no index wrap-around:
//   ring   [x28 x29 x30 x0 x1 ... x27]     front at x0 (index 3), rear at x28; x31 = x0 + x28
//   line   [x0 x1 ... x30 | x31 x32 ...]   line[31 + k] = line[k] + line[k + 28]
// When the batch ends, the 31 words before the first unused one become the ring again, so the
// source goes on exactly after the last draw that was taken.

#include <array>
#include <cstddef>
#include <cstdint>

#include "random/random_source.h"

class DrawBatch {
 public:
  // The most words one take() hands out.
  static constexpr std::size_t MaxTake = 2048;

  // Takes over the source's sequence, with `expected` words generated ahead.
  DrawBatch(LibcRandom& source, std::size_t expected) : source_(source) {
    source.copyWords(words_.data());
    generateTo(History + (expected < MaxTake ? expected : MaxTake));
  }

  // Hands the source back, positioned right after the last word taken.
  ~DrawBatch() { source_.setWords(words_.data() + next_ - History); }

  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;

  // The next `count` raw words (count at most MaxTake), taken: valueOf gives the values
  // LibcRandom::next would return for them.
  const std::uint32_t* take(std::size_t count) {
    if (Capacity - next_ < count) {
      // Out of room: the last History words taken become the start of the line.
      for (std::size_t i = 0; i < History; ++i) words_[i] = words_[next_ - History + i];
      next_ = filled_ = History;
    }
    if (filled_ < next_ + count) generateTo(next_ + count);
    const std::uint32_t* taken = words_.data() + next_;
    next_ += count;
    return taken;
  }

  // The next value of the sequence, as LibcRandom::next would return it.
  std::int32_t next() { return valueOf(*take(1)); }

  // The value LibcRandom::next returns for a raw word.
  static std::int32_t valueOf(std::uint32_t word) { return static_cast<std::int32_t>(word >> 1); }

 private:
  static constexpr std::size_t History = LibcRandom::Degree;
  static_assert(LibcRandom::Separation == 3, "generateTo keeps the three newest words");
  static constexpr std::size_t Capacity = History + MaxTake;

  // Generates the words up to (not including) `end`.
  //
  // The three newest words stay in registers, so that a word is never read back from memory
  // three steps after it is written. (Read back, the loop invites vectorising in two-word steps,
  // whose loads straddle the previous step's store and wait for it to reach memory.)
  void generateTo(std::size_t end) {
    std::uint32_t back3 = words_[filled_ - 3];  // words k - 3, k - 2 and k - 1
    std::uint32_t back2 = words_[filled_ - 2];
    std::uint32_t back1 = words_[filled_ - 1];
    for (std::size_t k = filled_; k < end; ++k) {
      const std::uint32_t word = words_[k - History] + back3;
      words_[k] = word;
      back3 = back2;
      back2 = back1;
      back1 = word;
    }
    filled_ = end;
  }

  LibcRandom& source_;
  std::size_t next_ = History;    // the first word not yet taken
  std::size_t filled_ = History;  // one past the last word generated
  std::array<std::uint32_t, Capacity> words_;
};
