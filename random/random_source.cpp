/*
 * Seeds the additive generator as srand does, and saves or restores its raw words oldest first,
 * wherever the ring's cursors stand.
 */
#include "random/random_source.h"

void LibcRandom::reseed(unsigned seed) {
  // A zero seed would make every word zero, so it is treated as 1.
  if (seed == 0) seed = 1;
  state_[0] = seed;
  std::int32_t word = static_cast<std::int32_t>(seed);  // negative for seeds of 2^31 and up
  for (int i = 1; i < Degree; ++i) {
    // 16807 * word mod (2^31 - 1) without overflow (Schrage's method), as the C library does.
    const long high = word / 127773;
    const long low = word % 127773;
    word = static_cast<std::int32_t>(16807 * low - 2836 * high);
    if (word < 0) word += 2147483647;
    state_[i] = static_cast<std::uint32_t>(word);
  }
  front_ = Separation;
  rear_ = 0;
  for (int i = 0; i < 10 * Degree; ++i) next();
}

void LibcRandom::copyWords(std::uint32_t* oldestFirst) const {
  for (int i = 0; i < Degree; ++i) oldestFirst[i] = state_[(front_ + i) % Degree];
}

void LibcRandom::setWords(const std::uint32_t* oldestFirst) {
  for (int i = 0; i < Degree; ++i) state_[i] = oldestFirst[i];
  // The oldest word now sits at index 0, so front_ is 0 and rear_ is 28, the same order copyWords
  // reads.
  front_ = 0;
  rear_ = Degree - Separation;
}
