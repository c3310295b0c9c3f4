#pragma once
// What the widgets, the commands and the screen work on: the key counters, the piece images, the
// two generators with the lists being browsed, and the widgets. The application owns the one
// instance and hands it to each frame's update and drawing; nothing here reaches for a global.
// Fields and puzzles are values: what is on display is a copy taken from its list, so a later
// run that finds nothing leaves the display untouched.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "chaingen/chain_search.h"
#include "field/field.h"
#include "kit/kit.h"
#include "picture/piece_images.h"
#include "play/chain_playback.h"
#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "solver/answers.h"
#include "ui/background_work.h"
#include "ui/browsed_list.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/editor.h"
#include "ui/one_answer_mode.h"
#include "ui/play_view.h"
#include "ui/puzzle_origin.h"
#include "ui/screen_message.h"

inline constexpr int KeyCount = 256;

// The answer count of a puzzle as shown: the puzzle and the rules it was counted for.
struct ShownAnswerCount {
  Puzzle puzzle;
  bool realRules = false;
  std::int64_t count = -1;  // -1: nothing counted yet
};

struct UiState {
  // Consecutive frames each key (by scan code) has been down, counting this one; 0 when up.
  std::array<std::int32_t, KeyCount> keyCounts{};

  PieceImages images;

  // The source every search and generation of the window draws from; seeded at start-up.
  // (Initialised explicitly: an aggregate built with {} cannot call an explicit constructor.)
  RandomSource random = RandomSource();

  ChainFieldGenerator chainGenerator;
  BrowsedList<Field> chainFields;  // a copy of the last search that found something

  PuzzleGenerator puzzleGenerator;
  BrowsedList<Puzzle> puzzles;  // a copy of the puzzles made last
  PuzzleOrigin puzzleOrigin;    // the chain field the puzzle list was made from

  // While on, N and P browse its puzzles instead of the puzzles made last.
  OneAnswerMode oneAnswer;

  ScreenMessage screenMessage;  // a search or generation that gave nothing, said for a moment

  // Real-rules mode (key G): the next search and puzzle generation follow the real rules.
  bool realRules = false;
  // Varied mode (key V): the next search gives every chain field a chain of its own.
  bool varied = false;

  // The play view; the generator's lists and displays are left as they are while it is shown.
  PlayView playView;
  // The chain of the chain field on display, watched after Space on the generator screen.
  ChainPlayback chainPlayback;

  // The widgets, made by setupWidgets and destroyed by shutdownWidgets. Each colour-step button
  // is a BlibButton; element i sets step colour i.
  std::vector<std::unique_ptr<ButtonDx>> colorStepButtons;
  std::unique_ptr<ChainNumComboBox> chainNumComboBox;
  std::unique_ptr<TurnNumComboBox> turnNumComboBox;
  std::unique_ptr<BlibButton2> generateButton;

  // Work that can outlast a frame (a search, the one-answer collection) runs on the one worker;
  // its job works on copies and hands them back to be applied on the frame thread.
  RunningWork work;

  // The puzzle maker's desk, shown instead of the generator screen while open.
  Editor editor;
  // The goal of the puzzle the editor or a paste put on display last.
  std::optional<EditedGoal> editedGoal;

  // The answers of the puzzle on display, counted once when it is first shown.
  ShownAnswerCount shownAnswers;
  std::unique_ptr<AnswerSolver> answerSolver = std::make_unique<AnswerSolver>();
};

// The puzzle list N and P browse: the one-answer puzzles while that mode is on, else the puzzles
// made last. What it shows is the puzzle on display.
inline const BrowsedList<Puzzle>& browsedPuzzles(const UiState& state) {
  return state.oneAnswer.on ? state.oneAnswer.puzzles : state.puzzles;
}

// The puzzle on display.
inline const Puzzle& shownPuzzle(const UiState& state) {
  return browsedPuzzles(state).shown;
}
