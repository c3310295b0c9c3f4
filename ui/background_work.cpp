#include "ui/background_work.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "chaingen/chain_search.h"
#include "chaingen/search_console.h"
#include "design/puzzle_designer.h"
#include "solver/answers.h"
#include "ui/cancel_button.h"
#include "ui/finished_work.h"
#include "ui/ui_state.h"

namespace {

constexpr const char* SearchWorkName = "探索中";
constexpr const char* CollectionWorkName = "一答問題を集め中";

// Starts `job` under the panel name `name`, with the cancel button on screen.
bool startWork(UiState& state, const char* name, worker::Job job) {
  RunningWork& work = state.work;
  if (!work.worker->start(std::move(job))) return false;
  work.name = name;
  work.cancelButton = makeCancelButton([&state] { cancelWork(state); });
  // A selector list left open would cover the screen without answering until the job ends.
  if (state.chainNumComboBox) state.chainNumComboBox->open = false;
  if (state.turnNumComboBox) state.turnNumComboBox->open = false;
  return true;
}

void writeCancelled(const UiState& state) {
  consoleOf(state.chainGenerator) << ">中断\n" << std::flush;
}

}  // namespace

bool workRunning(const UiState& state) {
  return state.work.worker->busy();
}

bool startChainSearch(UiState& state, AfterSearch after) {
  if (workRunning(state)) return false;
  UiState* shown = &state;
  state.chainGenerator.realRules = state.realRules;
  state.chainGenerator.varied = state.varied;
  worker::Job job = [shown, generator = state.chainGenerator, random = state.random,
                     after = std::move(after)](worker::JobControl& control) mutable {
    generator.workField = Field{};
    generator.keepGoing = [&control, &generator](std::int64_t visits, std::size_t found) {
      control.report(static_cast<std::uint64_t>(visits), found,
                     static_cast<std::uint64_t>(generator.searchStart));
      return !control.cancelRequested();
    };
    generateChainFields(generator, random);
    generator.keepGoing = nullptr;
    control.report(static_cast<std::uint64_t>(generator.searchVisits), generator.results.size(),
                   static_cast<std::uint64_t>(generator.searchStart));
    return worker::Outcome([shown, generator = std::move(generator), random, after]() mutable {
      if (generator.stopped) return;
      shown->chainGenerator = std::move(generator);
      shown->random = random;
      showChainSearchResults(*shown);
      if (after) after(*shown);
    });
  };
  return startWork(state, SearchWorkName, std::move(job));
}

bool startOneAnswerCollection(UiState& state) {
  if (workRunning(state)) return false;
  UiState* shown = &state;
  DesignSettings design;
  design.turns = state.puzzleGenerator.turnCount;
  design.realRules = state.realRules;
  auto feed = std::make_shared<OneAnswerFeed>();
  worker::Job job = [shown, fields = state.chainFields.items, design, random = state.random,
                     feed](worker::JobControl& control) mutable {
    AnswerSolver solver;
    design.keepGoing = [&control] { return !control.cancelRequested(); };
    std::unordered_set<std::string> startFields;
    std::uint64_t counted = 0;
    std::uint64_t found = 0;
    // Each designed puzzle is listed as soon as it is made, in the order made; a start field
    // met before is left out, the first kept.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (control.cancelRequested()) return worker::Outcome();
      const auto list = [&](const DesignedPuzzle& designed) {
        const Field& start = designed.puzzle.field;
        if (!startFields.emplace(start.cells.begin(), start.cells.end()).second) return;
        feed->add(designed.puzzle, static_cast<std::int32_t>(i));
        control.report(counted, ++found);
      };
      const DesignResult result = designChainField(fields[i], design, random, solver, list);
      counted += static_cast<std::uint64_t>(result.liftsCounted);
      control.report(counted, found);
    }
    return worker::Outcome([shown, feed, random] {
      shown->random = random;
      endOneAnswerCollection(*shown, *feed);
    });
  };
  if (!startWork(state, CollectionWorkName, std::move(job))) return false;
  state.oneAnswer = OneAnswerMode{};
  state.oneAnswer.realRules = state.realRules;
  state.work.oneAnswerFeed = std::move(feed);
  state.work.chainIndexBefore = state.chainFields.index;
  return true;
}

void showWorkInProgress(UiState& state) {
  if (workRunning(state) && state.work.oneAnswerFeed) {
    showOneAnswerPuzzlesFound(state, *state.work.oneAnswerFeed);
  }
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
  const bool collection = work.oneAnswerFeed != nullptr;
  work.oneAnswerFeed.reset();
  if (finished->cancelled) {
    writeCancelled(state);
    if (collection) dropOneAnswerCollection(state, work.chainIndexBefore);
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
  writeCancelled(state);
}
