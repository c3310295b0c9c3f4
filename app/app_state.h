#pragma once
// The application state: the one instance of everything the shell, the screen, the widgets and
// the commands share. Fields and puzzles are values; what is on display is a copy taken from
// its list, so a later run that finds nothing leaves the display untouched.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "chaingen/chain_search.h"
#include "field/field.h"
#include "kit/kit.h"
#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"

inline constexpr int KeyCount = 256;

struct AppState {
  // Consecutive frames each key (by scan code) has been down, counting this one; 0 when up.
  std::array<std::int32_t, KeyCount> keyCounts{};

  // Piece images; kit::InvalidImage for one that failed to load.
  kit::ImageHandle redImage = 0;
  kit::ImageHandle greenImage = 0;
  kit::ImageHandle blueImage = 0;
  kit::ImageHandle yellowImage = 0;
  kit::ImageHandle ojamaImage = 0;

  // The source every search and generation of the window draws from; seeded at start-up.
  // (Initialised explicitly: the aggregate AppState{} cannot call an explicit constructor.)
  RandomSource random = RandomSource();

  ChainFieldGenerator chainGenerator;
  std::vector<Field> chainFields;  // copy of the last search that found something
  Field currentChainField;         // the chain field on display
  std::int32_t currentChainIndex = 0;
  std::int32_t turnNum = 0;  // pairs per puzzle

  PuzzleGenerator puzzleGenerator;
  Puzzle currentPuzzle;  // the puzzle on display
  std::int32_t currentPuzzleIndex = 0;

  // The widgets, made by setupWidgets and destroyed by shutdownWidgets. Each colour-step button
  // is a BlibButton; element i sets step colour i.
  std::vector<std::unique_ptr<ButtonDx>> colorStepButtons;
  std::unique_ptr<ChainNumComboBox> chainNumComboBox;
  std::unique_ptr<TurnNumComboBox> turnNumComboBox;
  std::unique_ptr<BlibButton2> generateButton;

  // Frame pacing: start of the current 60-frame window, frames in it, and the rate measured over
  // the last complete window.
  std::int32_t frameStartTime = 0;
  std::int32_t frameCount = 0;
  float measuredFps = 0.0f;
};

// The one application state of the process.
AppState& appState();

// Puts the application state back to its initial values, destroying any widgets it holds.
void resetAppState();
