/*
 * Holds the steps that several commands share. The link step prints a chain link and a puzzle
 * link, and it refuses any field that holds ojama. Puzzle generation first checks that a chain
 * field is shown and that it fires a chain, then hands it to the generator. The search runs the
 * chain search synchronously and passes its results to the display steps.
 */
#include "ui/command_steps.h"

#include <iostream>

#include "export/links.h"
#include "kit/kit.h"
#include "puzzlegen/puzzle_generator.h"
#include "puzzlegen/puzzle_goal.h"
#include "ui/display_steps.h"
#include "ui/finished_work.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

// A chain field counts as empty when it equals a default-constructed Field, and printAndOpenLinks
// then treats it as nothing on display.
bool fieldIsEmpty(const Field& field) {
  return field == Field{};
}

}  // namespace

std::string ojamaCellsText(const Field& field) {
  std::string text;
  // The scan goes row by row, with columns in order inside each row. For example, ojama at columns
  // 4 and 5 of row 1 yield "列4 段1, 列5 段1".
  for (int row = 1; row <= FieldRows; ++row) {
    for (int column = 1; column <= FieldColumns; ++column) {
      if (field.cellAt(column, row) != Ojama) continue;
      if (!text.empty()) text += ", ";
      text += "列" + std::to_string(column) + " 段" + std::to_string(row);
    }
  }
  return text;
}

// The chain field and the puzzle are checked independently, and only the puzzle link is copied and
// opened. `refused` keeps the last reason set, so a puzzle refusal replaces a chain one on the
// screen.
void printAndOpenLinks(UiState& state, const Field& chainField, const Puzzle& puzzle) {
  const bool hasChainField = !fieldIsEmpty(chainField);
  const bool hasPuzzle = puzzle.pairCount() > 0;
  if (!hasChainField && !hasPuzzle) {
    showScreenMessage(state, "リンク: 表示中の連鎖も問題もありません");
    return;
  }
  std::string refused;
  if (hasChainField) {
    const std::string ojama = ojamaCellsText(chainField);
    if (ojama.empty()) {
      std::cout << buildChainLink(chainField) << '\n';
    } else {
      std::cout << ">連鎖リンクにできません: おじゃま " << ojama << '\n';
      refused = "連鎖リンクはおじゃまを載せられません: " + ojama;
    }
  }
  if (hasPuzzle) {
    const std::string ojama = ojamaCellsText(puzzle.field);
    if (ojama.empty()) {
      const std::string link = buildPuzzleLink(puzzle);
      // The flush puts the link on the console before the clipboard and browser calls run.
      std::cout << link << '\n' << std::flush;
      kit::copyToClipboard(link);
      kit::openLink(link);
    } else {
      std::cout << ">問題リンクにできません: おじゃま " << ojama << '\n';
      refused = "問題リンクはおじゃまを載せられません: " + ojama;
    }
  } else {
    // This message is also shown when a chain link was just printed but no puzzle is on display.
    refused = "リンク: 表示中の問題がありません (Tで作る)";
  }
  std::cout << std::flush;
  if (!refused.empty()) showScreenMessage(state, refused);
}

void printAndOpenLinks(UiState& state) {
  printAndOpenLinks(state, shownChainField(state), shownPuzzle(state));
}

void searchChainFieldsOnThisThread(UiState& state) {
  ChainFieldGenerator search = chainSearchOf(state.settings, state.searchConsole);
  generateChainFields(search, state.random);
  showChainSearchResults(state, search.results);
}

void runPuzzleGeneration(UiState& state) {
  // The shown record is copied here, so the origin passed on is the field that generation started
  // from.
  const ChainFieldShown source = state.display.chainField;
  if (source.source == Source::Nothing) {
    showNoPuzzlesMade(state, "問題を作れません: 先にCで連鎖を探してください");
    return;
  }
  // A goal of 0 rejects the field before any generation work starts.
  if (chainFieldGoal(source.field) == 0) {
    showNoPuzzlesMade(state, "問題を作れません: この連鎖の盤面は連鎖しません");
    return;
  }
  PuzzleGenerator generator = puzzleGeneratorOf(state.settings, source.field);
  generatePuzzles(generator, state.random);
  if (generator.puzzles.empty()) {
    showNoPuzzlesMade(state, "問題を作れません: 手数を減らすか別の連鎖で");
    return;
  }
  // The puzzles are moved out of the generator, which is discarded afterwards.
  showGeneratedPuzzles(state, std::move(generator.puzzles), source, state.settings.realRules);
}
