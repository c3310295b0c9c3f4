#pragma once
// The desk a test sits at: the kit open off-screen, its input, clock, sleep and browser hooks
// driven from plain values as a user's mouse and keys would drive them, the application state
// fresh for each test, and helpers to read what the screen shows.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "field/field_text.h"
#include "kit/kit.h"
#include "puzzlegen/puzzle_goal.h"
#include "tests/support/field_picture.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/step_colors.h"
#include "ui/display_steps.h"
#include "ui/frame_drawing.h"

// The settings' chain length and step colours written as letters, as setStepColors sets a
// generator's.
inline void setStepColors(UserSettings& settings, std::string_view letters) {
  ChainFieldGenerator generator;
  setStepColors(generator, letters);
  settings.chainLength = generator.chainCount;
  settings.stepColors = generator.stepColors;
}

// Puts `field` on display as a chain field of no list, as a paste would.
inline void showField(UiState& state, const Field& field) {
  showOwnChainField(state, field, Source::Pasted);
}

// Puts `puzzle` on display as a puzzle of no list, with the goal of its stored answer.
inline void showPuzzle(UiState& state, const Puzzle& puzzle) {
  showOwnPuzzle(state, puzzle, puzzleGoal(puzzle), false, Source::Pasted);
}

// The window's text on the dark background, as the tests read it back.
inline constexpr kit::Color White = 0xFFFFFF;

// Mouse, keys, clock, sleeps and opened links as the kit hooks see them.
struct FakeDesk {
  int mouseX = 0;
  int mouseY = 0;
  bool mouseReadable = true;
  bool leftDown = false;
  bool leftWentDown = false;  // the left button went down since the last frame
  bool rightDown = false;
  std::string clipboard;  // what the clipboard holds
  kit::KeyboardState keys{};
  kit::KeyboardState keyPresses{};  // keys that went down since the last frame
  int now = 1000;
  bool sleepAdvancesClock = false;
  std::vector<int> sleeps;
  std::vector<std::string> openedLinks;
  std::vector<std::string> copiedTexts;  // what was put on the clipboard, in order

  // Routes the kit's input, clock, sleep and link opener to this desk.
  void install() {
    kit::Hooks& hooks = kit::hooks();
    hooks.readKeyboard = [this](kit::KeyboardState& state) { state = keys; };
    hooks.mousePosition = [this](int& x, int& y) {
      if (!mouseReadable) return false;
      x = mouseX;
      y = mouseY;
      return true;
    };
    hooks.leftButtonDown = [this] { return leftDown; };
    hooks.readKeyPresses = [this](kit::KeyboardState& presses) { presses = keyPresses; };
    hooks.leftButtonWentDown = [this] { return leftWentDown; };
    hooks.rightButtonDown = [this] { return rightDown; };
    hooks.rightButtonWentDown = [] { return false; };
    hooks.clipboardText = [this] { return clipboard; };
    hooks.nowMilliseconds = [this] { return now; };
    hooks.sleepMilliseconds = [this](int ms) {
      sleeps.push_back(ms);
      if (sleepAdvancesClock) now += ms;
    };
    hooks.openLink = [this](const std::string& link) { openedLinks.push_back(link); };
    hooks.copyToClipboard = [this](const std::string& text) {
      copiedTexts.push_back(text);
      return true;
    };
  }
};

// One frame of a button or key as the kit reports it: '.' up, 'D' held since before, 'P' went
// down and still down, 'T' went down and was let go again before the frame looked (a quick tap).
struct PressFrame {
  bool down;
  bool wentDown;
};
inline PressFrame pressFrame(char letter) {
  return {letter == 'D' || letter == 'P', letter == 'P' || letter == 'T'};
}

// Kit off-screen, hooks on a FakeDesk, state reset, random source seeded, search lines captured.
class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::current_path(KWIZBLIB_SOURCE_DIR);  // where data/blib/ is found
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
    desk.install();
    resetAppState();
    appState().ui.random.reseed(20240611u);
    appState().ui.searchConsole = &searchLines;
  }

  void TearDown() override {
    resetAppState();
    kit::hooks() = kit::Hooks{};
    kit::close();
  }

  FakeDesk desk;
  std::ostringstream searchLines;
};

// A desk with the program's widgets and images set up as at start-up, and the user's gestures:
// each gesture runs whole frames (input sampling, then the widgets and the keys).
class WidgetTest : public DeskTest {
 protected:
  void SetUp() override;

  // One frame of input handling: updateInput, then updateFrame.
  void frame();

  void moveTo(int x, int y) {
    desk.mouseX = x;
    desk.mouseY = y;
  }
  // Moves there and holds the left button down for one frame.
  void pressAt(int x, int y) {
    moveTo(x, y);
    desk.leftDown = true;
    frame();
  }
  // Lets go of the left button for one frame.
  void release() {
    desk.leftDown = false;
    frame();
  }
  void clickAt(int x, int y) {
    pressAt(x, y);
    release();
  }
  // Presses and lets go of the right button there, a frame each.
  void rightClickAt(int x, int y) {
    moveTo(x, y);
    desk.rightDown = true;
    frame();
    desk.rightDown = false;
    frame();
  }
  // Waits for the work on the worker to end, then runs one frame, which applies it.
  void finishWork() {
    ASSERT_TRUE(appState().ui.work.worker->waitUntilDone(std::chrono::seconds(60)));
    frame();
  }
  // Taps `key`; when that started work on the worker, waits for it and applies it.
  void tapAndFinish(int key) {
    tap(key);
    if (appState().ui.work.worker->busy()) finishWork();
  }
  // Holds `key` down for one frame, then lets go for one.
  void tap(int key) {
    desk.keys[key] = 1;
    frame();
    desk.keys[key] = 0;
    frame();
  }
};

// Holds a job open after its work until released, so the screen can be seen while it runs.
// Set as the running work's beforeJobEnds hook; a hold left unreleased is released when it
// goes, which must come before the state is reset.
class JobHold {
 public:
  std::function<void()> hook() {
    return
        [future = released_.get_future().share()] { future.wait_for(std::chrono::seconds(120)); };
  }
  void release() {
    if (!done_) released_.set_value();
    done_ = true;
  }
  ~JobHold() { release(); }

 private:
  std::promise<void> released_;
  bool done_ = false;
};

// One text the frame drew and the box it covers.
struct Label {
  std::string text;
  int x, y, width, height;
  bool overlaps(const Label& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
};

// Every text one frame draws, in drawing order.
inline std::vector<Label> labelsDrawn() {
  std::vector<Label> labels;
  kit::hooks().textDrawn = [&labels](std::string_view text, int x, int y, int w, int h) {
    labels.push_back({std::string(text), x, y, w, h});
  };
  kit::clearScreen();
  drawFrame(appState().ui);
  kit::hooks().textDrawn = nullptr;
  return labels;
}

// The grade label a frame draws ("難易度" and its stars); empty when none is drawn.
inline std::string gradeLabelDrawn() {
  for (const Label& label : labelsDrawn()) {
    if (label.text.starts_with("難易度")) return label.text;
  }
  return "";
}

// What a player reads for a grade of `stars`: "難易度" and that many stars; empty for none.
inline std::string gradeLabelOf(int stars) {
  if (stars == 0) return "";
  std::string text = "難易度 ";
  for (int i = 0; i < stars; ++i) text += "\u2605";
  return text;
}
