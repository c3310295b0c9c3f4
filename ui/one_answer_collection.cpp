/*
 * Runs the one-answer collection as a worker job and hands its puzzles to the one-answer mode as
 * frames see them. The job pushes each kept puzzle into a shared OneAnswerFeed, and each frame
 * showWorkInProgress copies the new ones in. The first puzzle turns the mode on and displays it. A
 * run that finishes reaches endOneAnswerCollection through its outcome. A cancelled run returns an
 * empty outcome, and the whenCancelled hook puts back the display held at the start.
 */
#include "ui/one_answer_collection.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "collect/designed_puzzles.h"
#include "ui/background_work.h"
#include "ui/display_steps.h"
#include "ui/one_answer_feed.h"
#include "ui/one_answer_mode.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

constexpr const char* CollectionWorkName = "一答問題を集め中";

}  // namespace

bool startOneAnswerCollection(UiState& state) {
  if (workRunning(state)) return false;
  // The job holds a pointer to the state only for the outcome closure, which runs back on the
  // frame. The list, settings and random source are captured by value, so later changes to the
  // state do not reach the running search.
  UiState* shown = &state;
  CollectSettings settings;
  settings.turns = state.settings.pairs;
  settings.realRules = state.settings.realRules;
  auto feed = std::make_shared<OneAnswerFeed>();
  worker::Job job = [shown, fields = state.chainFields.items, settings,
                     random = state.chainFieldsRandom, feed](worker::JobControl& control) mutable {
    DesignWatch watch;
    watch.keepGoing = [&control] { return !control.cancelRequested(); };
    watch.onPuzzle = [&feed](const CollectedPuzzle& kept, std::size_t field) {
      feed->add(kept.puzzle, static_cast<std::int32_t>(field));
    };
    watch.onProgress = [&control](std::int64_t lifts, std::size_t kept) {
      control.report(static_cast<std::uint64_t>(lifts), kept);
    };
    collectOneAnswerPuzzles(fields, settings, random, watch);
    // A stopped run hands back no ending, so endOneAnswerCollection does not run and whenCancelled
    // decides the display instead.
    if (control.cancelRequested()) return worker::Outcome();
    return worker::Outcome([shown, feed] { endOneAnswerCollection(*shown, *feed); });
  };
  // The mode is reset only after work has started, so a refused start leaves the current list and
  // display untouched.
  if (!startWork(state, CollectionWorkName, std::move(job))) return false;
  leaveOneAnswerMode(state);
  state.oneAnswer.realRules = state.settings.realRules;
  state.oneAnswer.chainFieldsGeneration = state.chainFields.generation;
  state.work.oneAnswerFeed = std::move(feed);
  // leaveOneAnswerMode keeps the display, so `before` is what was shown before the collection
  // began.
  state.work.whenCancelled = [before = state.display](UiState& shown) {
    dropOneAnswerCollection(shown, before);
  };
  return true;
}

void showWorkInProgress(UiState& state) {
  if (workRunning(state) && state.work.oneAnswerFeed) {
    showOneAnswerPuzzlesFound(state, *state.work.oneAnswerFeed);
  }
}

void showOneAnswerPuzzlesFound(UiState& state, const OneAnswerFeed& feed) {
  OneAnswerMode& mode = state.oneAnswer;
  feed.copyNew(mode.puzzles.items, mode.chainIndices);
  // Only the first batch that brings puzzles turns the mode on and shows entry 0; later batches
  // only lengthen the list.
  if (mode.on || mode.puzzles.items.empty()) return;
  mode.on = true;
  showPuzzleAt(state, PuzzleList::OneAnswer, 0);
}

void endOneAnswerCollection(UiState& state, const OneAnswerFeed& feed) {
  showOneAnswerPuzzlesFound(state, feed);
  // The mode is still off here only when the feed held no puzzle at all.
  if (state.oneAnswer.on) return;
  leaveOneAnswerMode(state);
  showScreenMessage(state, "一答問題なし: 連鎖を長く/手数を減らす/色を変える");
}

void dropOneAnswerCollection(UiState& state, const OnDisplay& before) {
  // This is read before leaveOneAnswerMode clears it; the display is restored only if the mode had
  // replaced it.
  const bool wasOn = state.oneAnswer.on;
  leaveOneAnswerMode(state);
  if (wasOn) state.display = before;
}
