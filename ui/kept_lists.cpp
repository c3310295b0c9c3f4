#include "ui/kept_lists.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <optional>

#include "filesave/numbered_file.h"
#include "kit/kit.h"
#include "lists/line_checks.h"
#include "picture/puzzle_picture.h"
#include "puzzlegen/puzzle_goal.h"
#include "startup/kept_folders.h"
#include "text/shown_text.h"
#include "ui/display_steps.h"
#include "ui/editor.h"
#include "ui/one_answer_mode.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

// The chain field of the one-answer puzzle at `i`: the one its index names in the chain field
// list, or the one its answer builds when the list no longer holds it.
Field oneAnswerChainField(const UiState& state, std::size_t i) {
  const std::int32_t index = state.oneAnswer.chainIndices[i];
  if (state.oneAnswer.chainFieldsGeneration == state.chainFields.generation &&
      state.chainFields.has(index)) {
    return state.chainFields.items[static_cast<std::size_t>(index)];
  }
  return answeredChainField(state.oneAnswer.puzzles.items[i]).value_or(Field{});
}

// The stem of a saved list's file name, after its kind.
const char* listStem(ListKind kind) {
  switch (kind) {
    case ListKind::ChainFields:
      return "kwizblib-chains";
    case ListKind::Puzzles:
      return "kwizblib-puzzles";
    case ListKind::CollectedPuzzles:
      return "kwizblib-one-answer";
  }
  return "kwizblib-list";
}

bool listIsEmpty(const KeptList& list) {
  return list.kind == ListKind::ChainFields ? list.chainFields.empty() : list.puzzles.empty();
}

// Says on standard error why nothing was saved, and for a moment on the screen.
void sayNotSaved(UiState& state, const std::string& error) {
  std::cerr << "KwizBlibGenerator: nothing saved: " << shownText(error) << '\n' << std::flush;
  showScreenMessage(state, "保存できません (コンソールを参照)");
}

}  // namespace

bool readKeptListFile(const std::string& path, KeptList& list, std::string& error) {
  std::string text;
  std::string fault;
  if (kit::readRegularFile(path, MostListBytes, text, fault)) {
    KeptListResult read = readKeptList(text);
    fault = read.error.empty() ? keptListRefusal(read.list) : read.error;
    if (fault.empty()) {
      list = std::move(read.list);
      return true;
    }
  }
  error = shownText(path) + ": " + fault;
  return false;
}

KeptList listOnDisplay(const UiState& state) {
  KeptList list;
  const PuzzleShown& puzzle = state.display.puzzle;
  if (puzzleInList(state) && puzzle.list == PuzzleList::OneAnswer) {
    list.kind = ListKind::CollectedPuzzles;
    list.puzzles = state.oneAnswer.puzzles.items;
    for (std::size_t i = 0; i < list.puzzles.size(); ++i) {
      list.chainFields.push_back(oneAnswerChainField(state, i));
      list.answers.push_back(1);
      // The designer's puzzles: their lines say the extra pieces, as collect --design's do.
      list.extraPieces.push_back(piecesBeyond(list.chainFields.back(), list.puzzles[i]));
    }
    // Their figures too: worked out under the rules they were made under, or, for a list
    // opened, as its lines gave them (a list opened without them is saved without them).
    const OneAnswerMode& mode = state.oneAnswer;
    if (mode.countedHere) {
      for (const Puzzle& one : list.puzzles) {
        list.efforts.push_back(storedAnswerEffort(one, RuleSet{mode.realRules}));
      }
    } else if (mode.openedEfforts.size() == list.puzzles.size()) {
      list.efforts = mode.openedEfforts;
    }
  } else if (puzzleInList(state)) {
    list.kind = ListKind::Puzzles;
    list.puzzles = state.puzzles.items;
  } else {
    list.kind = ListKind::ChainFields;
    list.chainFields = state.chainFields.items;
  }
  return list;
}

std::string keptListRefusal(const KeptList& list) {
  if (list.kind != ListKind::CollectedPuzzles) return "";
  const auto fault = std::find_if(list.answers.begin(), list.answers.end(),
                                  [](std::int64_t count) { return count != 1; });
  if (fault == list.answers.end()) return "";
  return "line " + std::to_string(fault - list.answers.begin() + 1) +
         ": the window shows collected puzzles only when each has one answer (collect --unique); "
         "this one has " +
         std::to_string(*fault);
}

// The chain selector and the colour steps follow the chain fields opened, as they would have
// been set for the search that found them.
void showKeptList(UiState& state, const KeptList& list) {
  leaveOneAnswerMode(state);
  state.chainFieldsRandom = state.random;
  switch (list.kind) {
    case ListKind::ChainFields:
      state.chainFields.replace(list.chainFields, Source::Opened);
      showChainFieldAt(state, 0);
      break;
    case ListKind::Puzzles: {
      const std::optional<Field> chainField = answeredChainField(list.puzzles.front());
      state.chainFields.replace({chainField.value_or(Field{})}, Source::Opened);
      showChainFieldAt(state, 0);
      state.puzzles.replace(list.puzzles, Source::Opened);
      state.puzzlesMadeFrom = state.display.chainField;
      state.puzzlesRealRules = state.settings.realRules;
      showPuzzleAt(state, PuzzleList::Made, 0);
      break;
    }
    case ListKind::CollectedPuzzles: {
      std::vector<Field> distinct;
      OneAnswerMode& mode = state.oneAnswer;
      for (const Field& field : list.chainFields) {
        auto found = std::find(distinct.begin(), distinct.end(), field);
        mode.chainIndices.push_back(static_cast<std::int32_t>(found - distinct.begin()));
        if (found == distinct.end()) distinct.push_back(field);
      }
      state.chainFields.replace(distinct, Source::Opened);
      mode.chainFieldsGeneration = state.chainFields.generation;
      mode.puzzles.replace(list.puzzles, Source::Opened);
      mode.countedHere = false;
      mode.openedEfforts = list.efforts;
      mode.on = true;
      showPuzzleAt(state, PuzzleList::OneAnswer, 0);
      break;
    }
  }
  adoptChainOf(state, shownChainField(state));
}

void saveListOnDisplay(UiState& state) {
  const KeptList list = listOnDisplay(state);
  if (listIsEmpty(list)) {
    sayNotSaved(state, "no list on display yet (search with C first)");
    return;
  }
  std::string error;
  const std::string path = filesave::writeNumberedFile(listsFolder().string(), listStem(list.kind),
                                                       ".txt", keptListText(list), error);
  if (path.empty()) {
    sayNotSaved(state, error);
    return;
  }
  std::cout << ">一覧保存:" << shownText(path) << '\n' << std::flush;
}

void savePuzzlePicture(UiState& state) {
  const PuzzleShown& shown = state.display.puzzle;
  if (!shown.shown()) {
    sayNotSaved(state, "no puzzle on display yet (make puzzles with T first)");
    return;
  }
  // The goal the screen shows: the record's, for an edited puzzle as for one of a list.
  ShownPuzzle drawn = shownPuzzleOf(shown.puzzle);
  drawn.goal = shown.goal;
  const std::unique_ptr<kit::Canvas> picture = puzzlePicture(state.images, drawn, 1);
  std::string png;
  std::string error;
  const std::string path = picture->encodePng(png, error)
                               ? filesave::writeNumberedFile(picturesFolder().string(),
                                                             "kwizblib-puzzle", ".png", png, error)
                               : "";
  if (path.empty()) {
    sayNotSaved(state, error);
    return;
  }
  std::cout << ">画像保存:" << shownText(path) << '\n' << std::flush;
}
