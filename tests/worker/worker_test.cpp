// The worker runs one job at a time on its own thread: progress is read while it runs, a cancel
// request reaches its checkpoints, and what it found is applied on the owner's thread only.

#include "worker/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A clock the test sets by hand; read from both threads.
struct FakeClock {
  // Atomic because the job thread reads it through reader() while the test thread sets it. The
  // worker's elapsed time comes from these values, so a start at 1000 read at 1250 gives 250.
  std::atomic<std::int64_t> now{0};
  worker::Clock reader() {
    return [this] { return now.load(); };
  }
};

// A job that reports its counts, then waits at a gate the test opens.
struct GatedJob {
  // reported tells the test that report() has run, so progress is read only after the counts are
  // in; opened is the shared view of gate, which the test sets to let the job return.
  std::promise<void> reported;
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();

  // The job lambda captures this, so the GatedJob must outlive the job; its one pair of promises
  // serves a single job.
  worker::Job job(std::uint64_t visited, std::uint64_t found, worker::Outcome outcome,
                  std::uint64_t round = 0) {
    return [this, visited, found, outcome, round](worker::JobControl& control) {
      control.report(visited, found, round);
      reported.set_value();
      opened.wait();
      return outcome;
    };
  }
};

// A search-like job: visits until asked to stop, checking at each checkpoint.
worker::Job visitUntilCancelled(std::atomic<bool>& stoppedAtCheckpoint) {
  // Reports visited, and visited/10 as found, about once a millisecond and checks cancelRequested
  // before each step, so it ends only on cancel. The flag is set on that way out, and the empty
  // outcome leaves nothing to apply.
  return [&stoppedAtCheckpoint](worker::JobControl& control) -> worker::Outcome {
    std::uint64_t visited = 0;
    while (!control.cancelRequested()) {
      ++visited;
      control.report(visited, visited / 10);
      std::this_thread::sleep_for(1ms);
    }
    stoppedAtCheckpoint = true;
    return {};
  };
}

TEST(Worker, OutcomeIsAppliedOnTheOwnersThreadAfterTheJobRanOnItsOwn) {
  worker::Worker worker;
  std::thread::id jobThread;
  std::thread::id applyThread;
  int applied = 0;
  ASSERT_TRUE(worker.start([&](worker::JobControl&) -> worker::Outcome {
    jobThread = std::this_thread::get_id();
    return [&] {
      applyThread = std::this_thread::get_id();
      ++applied;
    };
  }));
  EXPECT_TRUE(worker.busy());
  // join waits for the job and hands its result over; the outcome it carries has not run yet.
  const std::optional<worker::Finished> finished = worker.join();
  ASSERT_TRUE(finished.has_value());
  EXPECT_FALSE(finished->cancelled);
  EXPECT_EQ(applied, 0) << "nothing is applied before the owner runs the outcome";
  ASSERT_TRUE(finished->outcome);
  finished->outcome();
  EXPECT_EQ(applied, 1);
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_EQ(applyThread, std::this_thread::get_id());
  EXPECT_FALSE(worker.busy()) << "collected: the worker is free again";
  EXPECT_FALSE(worker.join().has_value()) << "a job is handed over once";
}

TEST(Worker, ProgressShowsTheJobsCountsAndItsTimeWhileItRunsAndFreezesWhenItEnds) {
  FakeClock clock;
  clock.now = 1000;
  worker::Worker worker(clock.reader());
  GatedJob gated;
  ASSERT_TRUE(worker.start(gated.job(48, 3, {}, 7)));
  // Waiting for reported keeps the reads below from racing the job's first report.
  gated.reported.get_future().wait();
  clock.now = 1250;
  worker::Progress progress = worker.progress();
  EXPECT_EQ(progress.visited, 48u);
  EXPECT_EQ(progress.found, 3u);
  EXPECT_EQ(progress.round, 7u);
  EXPECT_EQ(progress.elapsedMilliseconds, 250);
  EXPECT_FALSE(worker.done());
  EXPECT_FALSE(worker.collect().has_value()) << "nothing to collect while it runs";

  // The gate opens at 1400, so the job ends 400 after its start at 1000; the later clock of 9000
  // must not change that.
  clock.now = 1400;
  gated.gate.set_value();
  ASSERT_TRUE(worker.waitUntilDone(10s));
  EXPECT_TRUE(worker.done());
  clock.now = 9000;
  progress = worker.progress();
  EXPECT_EQ(progress.elapsedMilliseconds, 400) << "the time stops when the job ends";
  EXPECT_EQ(progress.visited, 48u) << "a finished job's counts stay readable until collected";
  ASSERT_TRUE(worker.collect().has_value());
  // Once collected, the counts reset to zero.
  EXPECT_EQ(worker.progress().visited, 0u);
}

TEST(Worker, CancelReachesTheJobsCheckpointAndIsReportedToTheOwner) {
  worker::Worker worker;
  std::atomic<bool> stopped{false};
  ASSERT_TRUE(worker.start(visitUntilCancelled(stopped)));
  // However slowly the job starts, it reports visits and keeps running until asked to stop.
  const auto guard = std::chrono::steady_clock::now() + 30s;
  while (worker.progress().visited == 0 && std::chrono::steady_clock::now() < guard) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GT(worker.progress().visited, 0u) << "the job never reported a visit";
  EXPECT_FALSE(worker.done()) << "the job runs until asked to stop";
  worker.requestCancel();
  const std::optional<worker::Finished> finished = worker.join();
  ASSERT_TRUE(finished.has_value());
  EXPECT_TRUE(finished->cancelled);
  EXPECT_FALSE(finished->outcome) << "the stopped job left nothing to apply";
  EXPECT_TRUE(stopped);
}

TEST(Worker, CancelAfterTheJobEndedDoesNotMarkItCancelled) {
  worker::Worker worker;
  ASSERT_TRUE(worker.start([](worker::JobControl&) -> worker::Outcome { return [] {}; }));
  ASSERT_TRUE(worker.waitUntilDone(10s));
  // The job has already ended here, so the request comes too late to mark it cancelled, and its
  // outcome is kept.
  worker.requestCancel();
  const std::optional<worker::Finished> finished = worker.collect();
  ASSERT_TRUE(finished.has_value());
  EXPECT_FALSE(finished->cancelled);
  EXPECT_TRUE(finished->outcome);
}

TEST(Worker, RunsOneJobAtATimeUntilTheFinishedOneIsCollected) {
  worker::Worker worker;
  GatedJob first;
  int secondRuns = 0;
  const worker::Job second = [&secondRuns](worker::JobControl&) -> worker::Outcome {
    ++secondRuns;
    return {};
  };
  ASSERT_TRUE(worker.start(first.job(1, 0, {})));
  // start refuses while a job runs, and again while its finished result waits to be collected;
  // only collect frees the worker for the second job.
  EXPECT_FALSE(worker.start(second)) << "refused while the first runs";
  first.gate.set_value();
  ASSERT_TRUE(worker.waitUntilDone(10s));
  EXPECT_FALSE(worker.start(second)) << "refused while the first's outcome waits";
  ASSERT_TRUE(worker.collect().has_value());
  ASSERT_TRUE(worker.start(second));
  ASSERT_TRUE(worker.join().has_value());
  EXPECT_EQ(secondRuns, 1);
}

TEST(Worker, DestroyingItWhileAJobRunsStopsTheJobAndWaitsForIt) {
  std::atomic<bool> stopped{false};
  bool applied = false;
  {
    worker::Worker worker;
    // The job ends only when cancelled, so destroying the worker at the closing brace must request
    // a cancel and wait for the thread; the outcome the job returns is dropped.
    ASSERT_TRUE(worker.start([&](worker::JobControl& control) -> worker::Outcome {
      visitUntilCancelled(stopped)(control);
      return [&applied] { applied = true; };
    }));
    // A 5 ms wait times out because the job is still visiting.
    EXPECT_FALSE(worker.waitUntilDone(5ms));
  }
  EXPECT_TRUE(stopped) << "the job had ended before the worker was gone";
  EXPECT_FALSE(applied) << "a dropped outcome is never applied";
}

TEST(Worker, WhatTheJobThrowsReachesTheOwnerWhenCollected) {
  worker::Worker worker;
  ASSERT_TRUE(worker.start(
      [](worker::JobControl&) -> worker::Outcome { throw std::runtime_error("no memory"); }));
  ASSERT_TRUE(worker.waitUntilDone(10s));
  // The exception thrown on the job thread is rethrown by collect on the owner's thread, and the
  // worker is free afterwards.
  EXPECT_THROW(worker.collect(), std::runtime_error);
  EXPECT_FALSE(worker.busy()) << "the failed job is gone; another may start";
  EXPECT_TRUE(worker.start([](worker::JobControl&) -> worker::Outcome { return {}; }));
}

TEST(Worker, WithoutAJobThereIsNothingToWaitForOrCollect) {
  worker::Worker worker;
  EXPECT_FALSE(worker.busy());
  EXPECT_FALSE(worker.done());
  // With no job, waitUntilDone returns true at once even for a zero wait, and a cancel request
  // changes nothing checked below.
  EXPECT_TRUE(worker.waitUntilDone(0ms));
  worker.requestCancel();
  EXPECT_FALSE(worker.collect().has_value());
  EXPECT_FALSE(worker.join().has_value());
  EXPECT_EQ(worker.progress().visited, 0u);
}

}  // namespace
