// The worker's one thread: started per job, joined when the owner collects the job.

#include "worker/worker.h"

#include <system_error>
#include <utility>

namespace worker {

namespace {

// The steady clock never goes back, so an elapsed time it measures is never negative.
std::int64_t steadyMilliseconds() {
  using std::chrono::steady_clock;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Worker::Worker() : Worker(steadyMilliseconds) {}

Worker::Worker(Clock clock) : clock_(std::move(clock)) {}

// Asking for a stop first lets a job that checks for cancellation end early. A job that never
// checks is still waited for in full.
Worker::~Worker() {
  requestCancel();
  if (thread_.joinable()) thread_.join();
}

bool Worker::start(Job job) {
  // A live Shared means a job is running or waiting to be collected; only collect() clears it.
  if (shared_) return false;
  shared_ = std::make_unique<Shared>();
  shared_->startedAt = clock_();
  // The thread holds a raw pointer. shared_ is released only after collect() has joined the
  // thread, and in the destructor after the join, so the pointer outlives every use in the thread.
  Shared* shared = shared_.get();
  try {
    // The clock is copied into the thread, so the thread never reads the Worker's members.
    thread_ = std::thread([shared, job = std::move(job), clock = clock_] {
      Outcome outcome;
      std::exception_ptr failure;
      try {
        outcome = job(shared->control);
      } catch (...) {
        failure = std::current_exception();
      }
      const std::int64_t endedAt = clock();
      {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->outcome = std::move(outcome);
        shared->failure = failure;
        shared->endedAt = endedAt;
        // This records whether a stop was asked for by the time the job ended, even if the job
        // finished its work anyway.
        shared->cancelled = shared->control.cancelRequested();
        // Every field is written under the mutex before finished turns true, so a reader that sees
        // finished also sees the outcome and the end time.
        shared->finished = true;
      }
      // Notifying after the lock is released wakes waitUntilDone and join.
      shared->ended.notify_all();
    });
  } catch (const std::system_error&) {
    // std::thread throws system_error when no thread can be started. Dropping Shared leaves the
    // worker idle, so a later start can try again.
    shared_.reset();  // no thread could be made: nothing runs
    return false;
  }
  return true;
}

bool Worker::busy() const {
  return shared_ != nullptr;
}

bool Worker::done() const {
  if (!shared_) return false;
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->finished;
}

Progress Worker::progress() const {
  if (!shared_) return {};
  Progress progress;
  progress.visited = shared_->control.visited_.load(std::memory_order_relaxed);
  progress.found = shared_->control.found_.load(std::memory_order_relaxed);
  progress.round = shared_->control.round_.load(std::memory_order_relaxed);
  std::int64_t until = 0;
  {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    // -1 marks a job still running, so its time runs up to now. A finished job's time stops at its
    // end, and the panel stops counting up.
    until = shared_->finished ? shared_->endedAt : -1;
  }
  if (until < 0) until = clock_();
  progress.elapsedMilliseconds = until - shared_->startedAt;
  return progress;
}

void Worker::requestCancel() {
  if (shared_) shared_->control.cancel_.store(true, std::memory_order_relaxed);
}

bool Worker::waitUntilDone(std::chrono::milliseconds limit) const {
  if (!shared_) return true;
  std::unique_lock<std::mutex> lock(shared_->mutex);
  // The predicate covers spurious wakeups and a job that had already ended before the wait began.
  return shared_->ended.wait_for(lock, limit, [this] { return shared_->finished; });
}

std::optional<Finished> Worker::collect() {
  // done() is true only after the thread has stored its results, so the join below waits only for
  // the thread's last few steps.
  if (!done()) return std::nullopt;
  thread_.join();
  // Moving shared_ out makes busy() false before any rethrow, so a job that threw still frees the
  // worker for the next start.
  const std::unique_ptr<Shared> shared = std::move(shared_);
  if (shared->failure) std::rethrow_exception(shared->failure);
  return Finished{std::move(shared->outcome), shared->cancelled};
}

std::optional<Finished> Worker::join() {
  if (!shared_) return std::nullopt;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    // Waits with no time limit. The lock is released before collect(), which locks again through
    // done().
    shared_->ended.wait(lock, [this] { return shared_->finished; });
  }
  return collect();
}

}  // namespace worker
