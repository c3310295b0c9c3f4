#pragma once
// The random source of the searches and generators: the C library's rand() sequence after
// srand(seed), generated inline (no lock per call), of which every draw keeps the low 15 bits.
// Whoever runs a search owns the source it draws from and hands it in.

#include <cstdint>

// The C library's additive feedback generator (x[i] = x[i-3] + x[i-31], output x >> 1), with
// srand's seeding. Its outputs equal rand()'s for the same seed.
class LibcRandom {
 public:
  explicit LibcRandom(unsigned seed = 1) { reseed(seed); }

  // Restarts the sequence as srand(seed) does.
  void reseed(unsigned seed);

  // The next value of the sequence, 0 to 2^31 - 1, as rand() would return it.
  std::int32_t next() {
    state_[front_] += state_[rear_];
    const std::uint32_t value = state_[front_] >> 1;
    front_ = front_ == Degree - 1 ? 0 : front_ + 1;
    rear_ = rear_ == Degree - 1 ? 0 : rear_ + 1;
    return static_cast<std::int32_t>(value);
  }

  static constexpr int Degree = 31;
  static constexpr int Separation = 3;

  // Copies the Degree raw words of the state, oldest first: next() adds word Separation - 1
  // positions from the end to word 0 and outputs that sum.
  void copyWords(std::uint32_t* oldestFirst) const;

  // Sets the state to these Degree raw words, oldest first (the inverse of copyWords).
  void setWords(const std::uint32_t* oldestFirst);

 private:
  std::uint32_t state_[Degree];
  int front_ = Separation;
  int rear_ = 0;
};

// One source of 15-bit draws: the owner seeds it, the searches and generators draw from it.
class RandomSource {
 public:
  explicit RandomSource(unsigned seed = 1) : generator_(seed) {}

  // Restarts the sequence as srand(seed) does.
  void reseed(unsigned seed) { generator_.reseed(seed); }

  // One draw, 0 to 32767: the low 15 bits of the next value.
  int draw15() { return generator_.next() & 0x7FFF; }

  // The generator itself, for the draw batches that take many values at once.
  LibcRandom& generator() { return generator_; }

 private:
  LibcRandom generator_;
};
