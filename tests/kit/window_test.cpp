// The kit with a real window, on a private virtual X server: the shown frame, the title, the
// window manager's close request, and keyboard and mouse input sent through the X server.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "kit/kit.h"
#include "tests/kit/virtual_display.h"
#include "tests/kit/x_client.h"

namespace {

// Mixes ASCII with non-ASCII characters, so findWindow and titleOf only match when the title
// reaches the X server as UTF-8, byte for byte.
const char* const Title = "KwizBlib テスト";

// A function-local static: the first test to ask starts one Xvfb, every later test shares it, and
// its destructor stops it at exit. If Xvfb could not start, running() is false and every
// WindowTest skips.
const VirtualDisplay& virtualDisplay() {
  static VirtualDisplay display;
  return display;
}

// Keeps the kit's window events flowing until `done` holds or about ten seconds pass.
bool pollUntil(const std::function<bool()>& done) {
  // 1000 passes with a 10 ms sleep each make the ten seconds. Each pass pumps events and presents
  // a frame before testing, so `done` sees the window's newest state.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    kit::processMessages();
    kit::showFrame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class WindowTest : public ::testing::Test {
 protected:
  // DISPLAY is set before openWindow so the kit opens its window on the private server. A separate
  // XClient connection then polls until a window with exactly this title exists and is viewable,
  // because mapping finishes after openWindow returns.
  void SetUp() override {
    if (!virtualDisplay().running()) GTEST_SKIP() << "no Xvfb to open a window on";
    setenv("DISPLAY", virtualDisplay().name().c_str(), 1);
    std::string error;
    ASSERT_TRUE(kit::openWindow(Title, error)) << error;
    x_ = std::make_unique<XClient>(virtualDisplay().name());
    ASSERT_TRUE(x_->connected());
    // Sets window_ as a side effect, so the tests and shownPixel use the id found here; it stays 0
    // until a title matches.
    ASSERT_TRUE(pollUntil([this] {
      window_ = x_->findWindow(Title);
      int width = 0, height = 0;
      return window_ != 0 && x_->viewable(window_, width, height);
    })) << "the window never showed";
  }
  void TearDown() override {
    kit::close();
    x_.reset();
  }

  kit::Color shownPixel(int x, int y) { return x_->shownPixel(window_, x, y); }

  std::unique_ptr<XClient> x_;
  XClient::WindowId window_ = 0;
};

TEST_F(WindowTest, WindowHasItsTitleAndSize) {
  int width = 0, height = 0;
  ASSERT_TRUE(x_->viewable(window_, width, height));
  EXPECT_EQ(width, kit::ScreenWidth);
  EXPECT_EQ(height, kit::ScreenHeight);
  EXPECT_EQ(x_->titleOf(window_), Title);
}

// (110, 105) is expected to be red, so the green box from 100 to 110 stops before x 110.
TEST_F(WindowTest, ShownFrameIsWhatTheWindowDisplays) {
  ASSERT_TRUE(kit::clearScreen());
  kit::drawBox(0, 0, 320, 480, 0xFF0000);
  kit::drawBox(320, 0, 640, 480, 0x0000FF);
  kit::drawBox(100, 100, 110, 110, 0x00FF00);
  EXPECT_EQ(kit::pixelAt(10, 10), 0xFF0000u) << "the back buffer reads back in a window too";
  kit::showFrame();
  // Polled, because the presented frame can reach the X server after showFrame returns; the
  // 0xFFFFFFFF given for an unreadable window never matches.
  EXPECT_TRUE(pollUntil([this] {
    return shownPixel(10, 10) == 0xFF0000u && shownPixel(600, 470) == 0x0000FFu &&
           shownPixel(105, 105) == 0x00FF00u && shownPixel(110, 105) == 0xFF0000u;
  })) << "shown: "
      << std::hex << shownPixel(10, 10) << " " << shownPixel(600, 470) << " "
      << shownPixel(105, 105);
}

TEST_F(WindowTest, WindowManagersCloseRequestEndsTheLoop) {
  EXPECT_TRUE(kit::processMessages());
  x_->requestClose(window_);
  EXPECT_TRUE(pollUntil([] { return !kit::processMessages(); }));
  EXPECT_FALSE(kit::processMessages()) << "stays closed";
}

// xdotool sends real input through the X server's test extension.
class WindowInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // GTEST_SKIP and ASSERT in the base SetUp only leave that function, so this one checks before
    // going on.
    if (IsSkipped() || HasFatalFailure()) return;
    // runProgram gives -1 when xdotool cannot be spawned, so any nonzero status means it is
    // unusable here.
    if (runProgram("xdotool", {"version"}) != 0) GTEST_SKIP() << "no xdotool";
    windowId_ = std::to_string(window_);
    // Puts the pointer at (100, 50) inside the window, where the first mouse test expects it, then
    // gives the window the keyboard focus; --sync waits until the focus has moved.
    ASSERT_EQ(runProgram("xdotool", {"mousemove", "--window", windowId_.c_str(), "100", "50"}), 0);
    ASSERT_EQ(runProgram("xdotool", {"windowfocus", "--sync", windowId_.c_str()}), 0);
  }

  std::string windowId_;
};

TEST_F(WindowInputTest, MousePositionAndLeftButtonFollowThePointer) {
  int x = -1, y = -1;
  EXPECT_TRUE(pollUntil([&] { return kit::mousePosition(x, y) && x == 100 && y == 50; }))
      << x << "," << y;
  ASSERT_EQ(runProgram("xdotool", {"mousemove", "--window", windowId_.c_str(), "321", "234"}), 0);
  EXPECT_TRUE(pollUntil([&] { return kit::mousePosition(x, y) && x == 321 && y == 234; }))
      << x << "," << y;
  EXPECT_FALSE(kit::leftButtonDown());
  ASSERT_EQ(runProgram("xdotool", {"mousedown", "1"}), 0);
  EXPECT_TRUE(pollUntil([] { return kit::leftButtonDown(); }));
  ASSERT_EQ(runProgram("xdotool", {"mouseup", "1"}), 0);
  EXPECT_TRUE(pollUntil([] { return !kit::leftButtonDown(); }));
}

struct KeyCase {
  const char* xName;
  int scanCode;
};

// Each entry pairs a key name as xdotool spells it with the scan code the kit should report for
// it.
constexpr KeyCase Keys[] = {
    {"Escape", kit::key::Escape}, {"1", kit::key::Digit1},    {"0", kit::key::Digit0},
    {"q", kit::key::Q},           {"p", kit::key::P},         {"Return", kit::key::Enter},
    {"a", kit::key::A},           {"l", kit::key::L},         {"z", kit::key::Z},
    {"m", kit::key::M},           {"space", kit::key::Space}, {"Up", kit::key::Up},
    {"Left", kit::key::Left},     {"Right", kit::key::Right}, {"Down", kit::key::Down},
};

TEST_F(WindowInputTest, KeysAreReportedUnderTheirScanCodesWhileDown) {
  kit::KeyboardState keys{};
  // Sums every entry, so with entries of 0 or 1 it counts the keys that are down; more than 1
  // shows a key stuck from an earlier case or a wrong extra slot.
  const auto pressedCount = [&keys] {
    int count = 0;
    for (auto k : keys) count += k;
    return count;
  };
  // Each key is pressed, waited for, checked to be alone, released and waited for until nothing is
  // down, so a lost release shows up before the next key.
  for (const KeyCase& key : Keys) {
    ASSERT_EQ(runProgram("xdotool", {"keydown", key.xName}), 0);
    EXPECT_TRUE(pollUntil([&] {
      kit::readKeyboard(keys);
      return keys[static_cast<std::size_t>(key.scanCode)] == 1;
    })) << key.xName;
    EXPECT_EQ(pressedCount(), 1) << key.xName << " alone is down";
    ASSERT_EQ(runProgram("xdotool", {"keyup", key.xName}), 0);
    EXPECT_TRUE(pollUntil([&] {
      kit::readKeyboard(keys);
      return pressedCount() == 0;
    })) << key.xName
        << " released";
  }
}

// A press and release sent at once both reach the kit before it looks again: the state shows
// nothing down, and the press is still reported, in exactly one frame.
TEST_F(WindowInputTest, QuickTapsCountAsOnePressEach) {
  kit::KeyboardState presses{};
  int keyFrames = 0;
  // One xdotool run sends the press and the release back to back, so both events are queued before
  // the loop's first processMessages.
  ASSERT_EQ(runProgram("xdotool", {"keydown", "u", "keyup", "u"}), 0);
  ASSERT_EQ(runProgram("xdotool", {"mousedown", "1", "mouseup", "1"}), 0);
  int buttonFrames = 0;
  // The events are all queued by now; a few more frames show that none repeats.
  for (int frame = 0; frame < 20; ++frame) {
    ASSERT_TRUE(kit::processMessages());
    kit::readKeyPresses(presses);
    keyFrames += presses[kit::key::U];
    buttonFrames += kit::leftButtonWentDown() ? 1 : 0;
    // Zeroing U's slot leaves only the other keys to compare against the all-zero state.
    presses[kit::key::U] = 0;
    EXPECT_EQ(presses, kit::KeyboardState{}) << "no other key went down";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(keyFrames, 1);
  EXPECT_EQ(buttonFrames, 1);
  kit::KeyboardState keys{};
  kit::readKeyboard(keys);
  EXPECT_EQ(keys, kit::KeyboardState{}) << "both were let go";
  EXPECT_FALSE(kit::leftButtonDown());
}

TEST_F(WindowInputTest, HeldKeyIsOnePressHoweverLongItIsHeld) {
  kit::KeyboardState presses{};
  int keyFrames = 0;
  // 80 frames of at least 10 ms hold the key for at least 0.8 s; the extra press events from
  // auto-repeat must not add to keyFrames.
  ASSERT_EQ(runProgram("xdotool", {"keydown", "t"}), 0);
  // Long enough for the keyboard's auto-repeat to start.
  for (int frame = 0; frame < 80; ++frame) {
    ASSERT_TRUE(kit::processMessages());
    kit::readKeyPresses(presses);
    keyFrames += presses[kit::key::T];
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(runProgram("xdotool", {"keyup", "t"}), 0);
  EXPECT_EQ(keyFrames, 1);
}

TEST(WindowWithoutDisplay, OpeningFailsWithAClearError) {
  // The value is copied before unsetenv, which may invalidate the string getenv returned; after
  // that only the pointer's nullness is used.
  const char* savedDisplay = std::getenv("DISPLAY");
  const std::string display = savedDisplay != nullptr ? savedDisplay : "";
  unsetenv("DISPLAY");
  // No driver chosen: SDL must not fall back to an invisible window.
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  EXPECT_FALSE(kit::openWindow(Title, error));
  EXPECT_EQ(error, "cannot open the window: no display (DISPLAY is not set)");
  EXPECT_FALSE(kit::processMessages());
  EXPECT_FALSE(kit::clearScreen());
  if (savedDisplay != nullptr) setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
