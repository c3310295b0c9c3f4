#pragma once
// Work that can outlast a frame, run on the state's one worker: the chain search and the
// one-answer collection. A job works on copies of the settings and of the random source and
// hands its results back as values; the frame thread applies them, so while a job runs nothing
// else draws from the random source and a cancelled job leaves the state as it was.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/buttons.h"
#include "ui/on_display.h"
#include "ui/one_answer_feed.h"
#include "worker/worker.h"

struct UiState;

// The one worker and what the screen shows of its job: while one runs, the panel names it and
// offers the cancel button.
struct RunningWork {
  std::unique_ptr<worker::Worker> worker = std::make_unique<worker::Worker>();
  const char* name = "";  // the panel's name of the job; "" while none runs
  std::unique_ptr<PushButton> cancelButton;
  // While a one-answer collection runs: the puzzles it has found so far, shared with its job.
  std::shared_ptr<const OneAnswerFeed> oneAnswerFeed;
  // Set by whoever started the job: what to put back when the job is cancelled (run on the
  // frame thread, once); unset when nothing needs putting back.
  std::function<void(UiState&)> whenCancelled;
  // Called on the worker's thread when a job has done its work, just before it hands back its
  // outcome; unset in the program. Lets a test hold a job open to see the screen while it runs.
  std::function<void()> beforeJobEnds;
};

// What runs on the frame thread after a search's results were applied.
using AfterSearch = std::function<void(UiState&)>;

// True from the start of a job until its outcome was applied.
bool workRunning(const UiState& state);

// Starts `job` under the panel name `name`, with the cancel button on screen; false while work
// runs.
bool startWork(UiState& state, const char* name, worker::Job job);

// Starts the chain search of the settings from the empty field; when it ends, its results are
// applied as searchChainFieldsOnThisThread applies them, then `after` runs. False (nothing
// starts) while work runs.
bool startChainSearch(UiState& state, AfterSearch after = {});

// Asks the running job to stop; nothing when none runs.
void cancelWork(UiState& state);

// Once the job has ended: applies its outcome, or for a cancelled one writes ">中断" on the
// search console and leaves everything as before the job (a stopped collection leaves the
// one-answer mode off). Nothing while it runs.
void applyFinishedWork(UiState& state);

// Stops the running job and waits for it, dropping its outcome (">中断" when one was running).
void stopWork(UiState& state);
