/*
 * Runs long jobs on the state's worker and applies their results on the frame thread. startWork
 * wraps and launches a job and puts up the cancel button, and startChainSearch builds a job whose
 * outcome writes its results back into the state. applyFinishedWork must be called each frame to
 * collect an ended job and either run its outcome or report the cancel. stopWork instead blocks
 * until the job ends and drops its outcome.
 */
#include "ui/background_work.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "chaingen/chain_search.h"
#include "chaingen/search_console.h"
#include "ui/cancel_button.h"
#include "ui/finished_work.h"
#include "ui/ui_state.h"

namespace {

constexpr const char* SearchWorkName = "探索中";

void writeCancelled(const UiState& state) {
  ChainFieldGenerator lines;
  lines.console = state.searchConsole;
  consoleOf(lines) << ">中断\n" << std::flush;
}

}  // namespace

bool startWork(UiState& state, const char* name, worker::Job job) {
  RunningWork& work = state.work;
  if (work.beforeJobEnds) {
    // The hook runs after the job's own work returns, so the outcome it hands back is already
    // fixed while a test holds the job open.
    job = [job = std::move(job), hook = work.beforeJobEnds](worker::JobControl& control) {
      worker::Outcome outcome = job(control);
      hook();
      return outcome;
    };
  }
  if (!work.worker->start(std::move(job))) return false;
  work.name = name;
  work.cancelButton = makeCancelButton([&state] { cancelWork(state); });
  // A selector list left open would cover the screen without answering until the job ends.
  if (state.chainNumComboBox) state.chainNumComboBox->open = false;
  if (state.turnNumComboBox) state.turnNumComboBox->open = false;
  return true;
}

bool workRunning(const UiState& state) {
  return state.work.worker->busy();
}

bool startChainSearch(UiState& state, AfterSearch after) {
  if (workRunning(state)) return false;
  // Only a pointer is captured, and the state is reached through it solely in the outcome, which
  // runs on the frame thread.
  UiState* shown = &state;
  worker::Job job = [shown, search = chainSearchOf(state.settings, state.searchConsole),
                     random = state.random,
                     after = std::move(after)](worker::JobControl& control) mutable {
    search.keepGoing = [&control, &search](std::int64_t visits, std::size_t found) {
      control.report(static_cast<std::uint64_t>(visits), found,
                     static_cast<std::uint64_t>(search.searchStart));
      return !control.cancelRequested();
    };
    generateChainFields(search, random);
    // The callback refers to this call's control, so it is dropped before the job returns.
    search.keepGoing = nullptr;
    control.report(static_cast<std::uint64_t>(search.searchVisits), search.results.size(),
                   static_cast<std::uint64_t>(search.searchStart));
    if (search.stopped) return worker::Outcome();
    return worker::Outcome([shown, found = std::move(search.results), random, after]() mutable {
      // The job's copy of the random source is written back, so the draws the search made carry on
      // from here.
      shown->random = random;
      showChainSearchResults(*shown, std::move(found));
      if (after) after(*shown);
    });
  };
  return startWork(state, SearchWorkName, std::move(job));
}

void cancelWork(UiState& state) {
  state.work.worker->requestCancel();
}

void applyFinishedWork(UiState& state) {
  std::optional<worker::Finished> finished = state.work.worker->collect();
  if (!finished) return;
  RunningWork& work = state.work;
  work.name = "";
  work.cancelButton.reset();
  work.oneAnswerFeed.reset();
  // It is taken out and cleared before it runs, so the callback may start new work and set its
  // own.
  const std::function<void(UiState&)> whenCancelled = std::move(work.whenCancelled);
  work.whenCancelled = nullptr;
  if (finished->cancelled) {
    writeCancelled(state);
    if (whenCancelled) whenCancelled(state);
    return;
  }
  if (finished->outcome) finished->outcome();
}

void stopWork(UiState& state) {
  if (!workRunning(state)) return;
  state.work.worker->requestCancel();
  state.work.worker->join();
  state.work.name = "";
  state.work.cancelButton.reset();
  state.work.oneAnswerFeed.reset();
  state.work.whenCancelled = nullptr;
  writeCancelled(state);
}
