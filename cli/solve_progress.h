#pragma once
// The progress lines of a long solve: after its first second, a line on standard error now and
// then with the positions searched and the time taken, so the user knows it lives.

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>

#include "solver/answers.h"

// Says how a solve goes, on `console`. The clock is handed in so that tests can drive it.
class SolveProgressLines {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  SolveProgressLines(std::ostream& console, Clock clock);

  // Told of a report of the solver: prints a line when a second or more has passed since the
  // start and since the last line. The final report of a solve prints nothing.
  void operator()(const SolveProgress& progress);

 private:
  std::ostream& console_;
  Clock clock_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastLine_;
};
