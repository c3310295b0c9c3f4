#pragma once
// The one random source of the system: the C library's rand() sequence after srand(seed),
// generated inline (no lock per call), of which every draw keeps the low 15 bits.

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

// Seeds the system's random source (as srand does for rand()).
void seedRandom(unsigned seed);

// One 15-bit draw, 0 to 32767: the low 15 bits of the next value.
int randomDraw15();

// The process-wide generator behind seedRandom / randomDraw15.
LibcRandom& systemRandom();
