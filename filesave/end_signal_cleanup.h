#pragma once
// A temporary file that an end signal (SIGTERM, SIGINT) removes before it ends the program.

#include <string>

namespace filesave::detail {

// While it lives, SIGTERM and SIGINT first remove the file it is armed with (whether or not that
// was created yet), then do what they did before: end the program by default, or call the
// handler that was set. One lives at a time.
class RemovedOnEndSignal {
 public:
  RemovedOnEndSignal();
  ~RemovedOnEndSignal();
  RemovedOnEndSignal(const RemovedOnEndSignal&) = delete;
  RemovedOnEndSignal& operator=(const RemovedOnEndSignal&) = delete;

  // True once an end signal arrived while it lived (and the file is gone).
  bool signalArrived() const;

  // From now on a signal removes the file at `path`.
  void arm(const std::string& path);

  // From now on a signal removes no file (it has been removed, or has taken its own name).
  void disarm();
};

}  // namespace filesave::detail
