#pragma once
// Work that can outlast a frame, run on the state's one worker: the chain search and the
// one-answer collection. A job works on copies of the settings and of the random source and
// hands them back; the frame thread applies them, so while a job runs nothing else draws from
// the random source and a cancelled job leaves the state as it was.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/buttons.h"
#include "ui/one_answer_feed.h"
#include "worker/worker.h"

struct UiState;

// The one worker and what the screen shows of its job: while one runs, the panel names it and
// offers the cancel button.
struct RunningWork {
  std::unique_ptr<worker::Worker> worker = std::make_unique<worker::Worker>();
  const char* name = "";  // the panel's name of the job; "" while none runs
  std::unique_ptr<ButtonDx> cancelButton;
  // While a one-answer collection runs: the puzzles it has found so far, shared with its job,
  // and the chain field on display when it began.
  std::shared_ptr<const OneAnswerFeed> oneAnswerFeed;
  std::int32_t chainIndexBefore = 0;
};

// What runs on the frame thread after a search's results were applied.
using AfterSearch = std::function<void(UiState&)>;

// True from the start of a job until its outcome was applied.
bool workRunning(const UiState& state);

// Starts the chain search of the chain generator's settings from the empty field; when it ends,
// its results are applied as runChainSearch applies them, then `after` runs. False (nothing
// starts) while work runs.
bool startChainSearch(UiState& state, AfterSearch after = {});

// Starts designing one-answer puzzles (design/puzzle_designer.h) from every chain field on the
// list, in order; each is listed as soon as it is made (showWorkInProgress), the first turning
// the one-answer mode on, and no start field comes twice. When it ends with none, the
// mode stays off and the screen says so. False while work runs.
bool startOneAnswerCollection(UiState& state);

// While a collection runs: lists the one-answer puzzles it found since the last frame.
void showWorkInProgress(UiState& state);

// Asks the running job to stop; nothing when none runs.
void cancelWork(UiState& state);

// Once the job has ended: applies its outcome, or for a cancelled one writes ">中断" on the
// search console and leaves everything as before the job (a stopped collection leaves the
// one-answer mode off). Nothing while it runs.
void applyFinishedWork(UiState& state);

// Stops the running job and waits for it, dropping its outcome (">中断" when one was running).
void stopWork(UiState& state);
