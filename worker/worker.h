#pragma once
// One background job at a time, owned by one thread (the frame loop). The job runs on its own
// thread, reports progress through its JobControl and checks for cancellation at its
// checkpoints; its outcome is handed back to the owner, who applies it on the owner's thread.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "worker/job_control.h"

namespace worker {

// What a finished job leaves for its owner to apply; empty when there is nothing to apply.
using Outcome = std::function<void()>;

// The work itself: runs on the worker's thread and returns what the owner should apply.
using Job = std::function<Outcome(JobControl&)>;

// Milliseconds since some fixed point; may be read from both threads.
using Clock = std::function<std::int64_t()>;

// A job that has ended, as handed to the owner.
struct Finished {
  Outcome outcome;         // to be run on the owner's thread; may be empty
  bool cancelled = false;  // the owner asked for a stop before the job ended
};

class Worker {
 public:
  // A worker timing its jobs with the steady clock, or with `clock` when one is given.
  Worker();
  explicit Worker(Clock clock);
  // Cancels a running job and waits for it; its outcome is dropped.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Starts `job` on a new thread; false (and nothing starts) while another job runs, a
  // finished one has not been collected, or no thread can be made.
  bool start(Job job);

  // True from start() until the finished job is collected.
  bool busy() const;

  // True once the job has ended and waits to be collected.
  bool done() const;

  // The running (or finished, uncollected) job's latest counts and its time so far.
  Progress progress() const;

  // Asks the running job to stop at its next checkpoint; nothing when no job runs.
  void requestCancel();

  // Waits up to `limit` for the job to end, without spinning; true when it has ended (or none
  // was started).
  bool waitUntilDone(std::chrono::milliseconds limit) const;

  // When the job has ended: joins its thread and hands back its outcome (rethrowing on this
  // thread what the job threw). Nothing while it runs or when there is no job.
  std::optional<Finished> collect();

  // Waits for the job to end and collects it; nothing when there is no job.
  std::optional<Finished> join();

 private:
  // What the job's thread and the owner share, guarded by `mutex` where not atomic.
  struct Shared {
    JobControl control;
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    bool finished = false;
    bool cancelled = false;  // a stop was asked for before the job ended
    std::int64_t startedAt = 0;
    std::int64_t endedAt = 0;
    Outcome outcome;
    std::exception_ptr failure;
  };

  Clock clock_;
  std::unique_ptr<Shared> shared_;  // null when no job was started or the last one was collected
  std::thread thread_;
};

}  // namespace worker
