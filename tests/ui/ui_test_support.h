#pragma once
// The desk a test sits at: the kit open off-screen, its input, clock, sleep and browser hooks
// driven from plain values as a user's mouse and keys would drive them, the application state
// fresh for each test, and helpers to read what the screen shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "chaingen/random_source.h"
#include "field/field_text.h"
#include "kit/kit.h"

// Mouse, keys, clock, sleeps and opened links as the kit hooks see them.
struct FakeDesk {
  int mouseX = 0;
  int mouseY = 0;
  bool mouseReadable = true;
  bool leftDown = false;
  kit::KeyboardState keys{};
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

// Kit off-screen, hooks on a FakeDesk, state reset, random source seeded, search lines captured.
class DeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::current_path(KWIZBLIB_SOURCE_DIR);  // where data/blib/ is found
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
    desk.install();
    resetAppState();
    seedRandom(20240611u);
    appState().chainGenerator.console = &searchLines;
  }

  void TearDown() override {
    resetAppState();
    kit::hooks() = kit::Hooks{};
    kit::close();
  }

  FakeDesk desk;
  std::ostringstream searchLines;
};

// A field from a picture: top row first, one string of 6 letters per row ('.' R G B Y O); fewer
// than 13 rows fill the bottom rows.
inline Field picture(const std::vector<std::string_view>& rows) {
  const FieldTextResult parsed = parseFieldPicture(rows);
  EXPECT_EQ(parsed.error, "") << "bad test picture";
  return parsed.field;
}

// The pixels of [x1, x2) x [y1, y2), row by row.
inline std::vector<kit::Color> pixelsOf(int x1, int y1, int x2, int y2) {
  std::vector<kit::Color> pixels;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) pixels.push_back(kit::pixelAt(x, y));
  }
  return pixels;
}

// Passes when every pixel of [x1, x2) x [y1, y2) is `color`; else names the first that is not.
inline testing::AssertionResult allPixels(int x1, int y1, int x2, int y2, kit::Color color) {
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      const kit::Color seen = kit::pixelAt(x, y);
      if (seen != color) {
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                           << seen << ", not 0x" << color;
      }
    }
  }
  return testing::AssertionSuccess();
}

// The number of pixels in [x1, x2) x [y1, y2) that are not black.
inline int litPixels(int x1, int y1, int x2, int y2) {
  int lit = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) lit += kit::pixelAt(x, y) != 0 ? 1 : 0;
  }
  return lit;
}

// How `image` looks stretched to w x h over a `background` box, drawn by the kit alone at the
// top-left corner of a cleared screen (which is cleared again afterwards).
inline std::vector<kit::Color> referencePiece(kit::ImageHandle image, int w, int h,
                                              kit::Color background) {
  kit::clearScreen();
  kit::drawBox(0, 0, w, h, background);
  kit::drawImage(0, 0, w, h, image);
  std::vector<kit::Color> pixels = pixelsOf(0, 0, w, h);
  kit::clearScreen();
  return pixels;
}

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
  // Holds `key` down for one frame, then lets go for one.
  void tap(int key) {
    desk.keys[key] = 1;
    frame();
    desk.keys[key] = 0;
    frame();
  }
};
