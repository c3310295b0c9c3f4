#pragma once
// What a background job sees of its worker: where it reports its progress and where it learns
// that its owner wants it to stop.

#include <atomic>
#include <cstdint>

namespace worker {

// How far a job has got: candidates visited, results found, and milliseconds since it began;
// for a job that starts over now and then (the varied search), which start it is on, else 0.
struct Progress {
  std::uint64_t visited = 0;
  std::uint64_t found = 0;
  std::int64_t elapsedMilliseconds = 0;
  std::uint64_t round = 0;
};

class JobControl {
 public:
  // Publishes the job's counts; the owner reads them at any time without waiting for the job.
  void report(std::uint64_t visited, std::uint64_t found, std::uint64_t round = 0) {
    visited_.store(visited, std::memory_order_relaxed);
    found_.store(found, std::memory_order_relaxed);
    round_.store(round, std::memory_order_relaxed);
  }

  // True once the owner asked the job to stop; the job checks it at its checkpoints.
  bool cancelRequested() const { return cancel_.load(std::memory_order_relaxed); }

 private:
  friend class Worker;

  std::atomic<std::uint64_t> visited_{0};
  std::atomic<std::uint64_t> found_{0};
  std::atomic<std::uint64_t> round_{0};
  std::atomic<bool> cancel_{false};
};

}  // namespace worker
