// The millisecond clock and sleeping, each replaceable through the hooks.

#include <chrono>
#include <thread>

#include "kit/kit.h"

namespace kit {

// Counted from the first reading in the process, so it is unaffected by opening or closing the
// kit and stays far from overflowing an int.
int nowMilliseconds() {
  if (hooks().nowMilliseconds) return hooks().nowMilliseconds();
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void sleepMilliseconds(int milliseconds) {
  if (hooks().sleepMilliseconds) {
    hooks().sleepMilliseconds(milliseconds);
    return;
  }
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace kit
