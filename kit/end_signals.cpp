// SIGTERM and SIGINT end the program the way closing its window does: the handler only raises a
// flag (all it may safely do inside a signal), and the next message processing reports the end.

#include <csignal>

#include "kit/state.h"

namespace kit::detail {

namespace {

volatile std::sig_atomic_t endRequested = 0;

struct sigaction previousTerm {};
struct sigaction previousInt {};

void noteEndSignal(int) {
  endRequested = 1;
}

}  // namespace

void catchEndSignals() {
  endRequested = 0;
  struct sigaction action {};
  action.sa_handler = noteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previousTerm);
  sigaction(SIGINT, &action, &previousInt);
}

void releaseEndSignals() {
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGINT, &previousInt, nullptr);
  endRequested = 0;
}

bool endSignalArrived() {
  return endRequested != 0;
}

}  // namespace kit::detail
