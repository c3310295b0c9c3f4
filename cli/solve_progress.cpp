/*
 * Throttles solver reports into progress lines: the constructor reads the clock once, for both the
 * start and the last-line time, and each unfinished report reads it again.
 */
#include "cli/solve_progress.h"

#include <iomanip>

namespace {

constexpr std::chrono::seconds QuietTime{1};

}  // namespace

SolveProgressLines::SolveProgressLines(std::ostream& console, Clock clock)
    : console_(console), clock_(std::move(clock)), started_(clock_()), lastLine_(started_) {}

void SolveProgressLines::operator()(const SolveProgress& progress) {
  if (progress.finished) return;
  const std::chrono::steady_clock::time_point now = clock_();
  // Reports at 0.5, 1.2 and 1.8 s print only at 1.2, and the next line waits until 2.2 s.
  if (now - started_ < QuietTime || now - lastLine_ < QuietTime) return;
  lastLine_ = now;
  const double seconds = std::chrono::duration<double>(now - started_).count();
  console_ << "kwizblib-cli: solving: " << progress.positions << " positions searched in "
           << std::fixed << std::setprecision(1) << seconds << " s\n"
           << std::flush;
}
