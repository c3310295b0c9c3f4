#pragma once
// What the widgets, the commands and the screen work on: the frame's input, the piece images, the
// user's settings, the lists made last, the record of what is on display, the screen shown and
// the widgets. The application owns the one instance and hands it to each frame's update and
// drawing; nothing here reaches for a global. A search or a generation works on a copy of the
// settings and hands back its lists; nothing keeps a generator between runs.

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "field/field.h"
#include "kit/kit.h"
#include "picture/piece_images.h"
#include "play/chain_playback.h"
#include "puzzlegen/puzzle.h"
#include "random/random_source.h"
#include "solver/answers.h"
#include "ui/background_work.h"
#include "ui/browsed_list.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/editor.h"
#include "ui/frame_input.h"
#include "ui/on_display.h"
#include "ui/one_answer_mode.h"
#include "ui/play_view.h"
#include "ui/screen_message.h"
#include "ui/screen_mode.h"
#include "ui/user_settings.h"

struct UiState {
  FrameInput input;  // this frame's keys and mouse, read once by the frame services

  PieceImages images;

  // The source every search and generation of the window draws from; seeded at start-up.
  // (Initialised explicitly: an aggregate built with {} cannot call an explicit constructor.)
  RandomSource random = RandomSource();

  UserSettings settings;
  std::ostream* searchConsole = nullptr;  // where search lines go; standard output when null

  BrowsedList<Field> chainFields;  // the chain fields of the last search that found some
  // The random source as that search left it: each one-answer collection of the list draws
  // from a copy of it, so it gives the same list every time.
  RandomSource chainFieldsRandom = RandomSource();
  BrowsedList<Puzzle> puzzles;      // the puzzles made last
  ChainFieldShown puzzlesMadeFrom;  // the chain field they were made from, as shown then
  bool puzzlesRealRules = false;    // the rules they were made under

  // While on, N and P browse its puzzles instead of the puzzles made last.
  OneAnswerMode oneAnswer;

  // What is on display: every reader of the puzzle or the chain field shown asks here.
  OnDisplay display;

  Screen screen = Screen::Generator;
  ScreenMessage screenMessage;  // a line at the top telling what a command did not do

  // The game played in the play view; the lists and the display stay as they are meanwhile.
  PlayView playView;
  // The chain of the chain field on display, watched after Space on the generator screen.
  ChainPlayback chainPlayback;

  // The widgets, made by setupWidgets and destroyed by shutdownWidgets. Colour-step button i
  // sets step colour i.
  std::vector<std::unique_ptr<PushButton>> colorStepButtons;
  std::unique_ptr<ChainNumComboBox> chainNumComboBox;
  std::unique_ptr<TurnNumComboBox> turnNumComboBox;
  std::unique_ptr<GenerateButton> generateButton;

  // Work that can outlast a frame (a search, the one-answer collection) runs on the one worker;
  // its job works on copies and hands them back to be applied on the frame thread.
  RunningWork work;

  // The puzzle maker's desk, shown instead of the generator screen while open.
  Editor editor;

  std::unique_ptr<AnswerSolver> answerSolver = std::make_unique<AnswerSolver>();
};

// The puzzle on display (without pairs while there is none).
inline const Puzzle& shownPuzzle(const UiState& state) {
  return state.display.puzzle.puzzle;
}

// The chain field on display.
inline const Field& shownChainField(const UiState& state) {
  return state.display.chainField.field;
}
