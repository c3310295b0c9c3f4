// The handler may only do what is safe inside a signal: unlink() the name it was given in a
// fixed buffer, put the default action back and raise the signal again, or call the handler that
// was there before.

#include "filesave/end_signal_cleanup.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace filesave::detail {

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGINT};

// The name to remove, copied in before `armed` is set, so the handler never reads it half made.
char pathToRemove[4096];
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t arrived = 0;
struct sigaction before[2];

int indexOf(int signal) {
  return signal == SIGTERM ? 0 : 1;
}

void removeThenPassOn(int signal, siginfo_t* info, void* context) {
  if (armed != 0) {
    unlink(pathToRemove);
    armed = 0;
  }
  arrived = 1;
  const struct sigaction& previous = before[indexOf(signal)];
  if ((previous.sa_flags & SA_SIGINFO) != 0) {
    previous.sa_sigaction(signal, info, context);
    return;
  }
  if (previous.sa_handler == SIG_IGN) return;
  if (previous.sa_handler != SIG_DFL) {
    previous.sa_handler(signal);
    return;
  }
  // The default action, once this handler returns and the signal is unblocked: the end.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal, &plain, nullptr);
  raise(signal);
}

}  // namespace

RemovedOnEndSignal::RemovedOnEndSignal() {
  armed = 0;
  arrived = 0;
  struct sigaction action {};
  action.sa_sigaction = removeThenPassOn;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : EndSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : EndSignals) sigaction(signal, &action, &before[indexOf(signal)]);
}

RemovedOnEndSignal::~RemovedOnEndSignal() {
  for (int signal : EndSignals) sigaction(signal, &before[indexOf(signal)], nullptr);
  armed = 0;
}

bool RemovedOnEndSignal::signalArrived() const {
  return arrived != 0;
}

void RemovedOnEndSignal::arm(const std::string& path) {
  armed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  // A name too long for the buffer is not removed by a signal (no folder is that deep in use).
  if (path.size() >= sizeof pathToRemove) return;
  std::memcpy(pathToRemove, path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  armed = 1;
}

void RemovedOnEndSignal::disarm() {
  armed = 0;
}

}  // namespace filesave::detail
