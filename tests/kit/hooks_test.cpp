// The hooks replace the keyboard, mouse, clock, sleep, link opener and clipboard; clearing one
// brings the real source back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "tests/kit/offscreen_kit.h"

namespace {

using HooksTest = OffscreenKit;

TEST_F(HooksTest, KeyboardHookFillsTheStateAndClearingItRestoresTheRealKeyboard) {
  // The hook zeroes the whole state itself, so the result does not depend on what the caller
  // passed in.
  kit::hooks().readKeyboard = [](kit::KeyboardState& keys) {
    keys.fill(0);
    keys[kit::key::Z] = 1;
    keys[kit::key::Up] = 1;
  };
  kit::KeyboardState keys{};
  kit::readKeyboard(keys);
  EXPECT_EQ(keys[kit::key::Z], 1);
  EXPECT_EQ(keys[kit::key::Up], 1);
  EXPECT_EQ(keys[kit::key::X], 0);

  // Setting a hook to nullptr clears it, and the next call goes to the real source again.
  kit::hooks().readKeyboard = nullptr;
  keys.fill(1);
  kit::readKeyboard(keys);  // off-screen there is no keyboard: nothing is down
  // The array was filled with ones, so only an all-zero result shows the real reader overwrote
  // every entry.
  EXPECT_EQ(keys, kit::KeyboardState{});
}

TEST_F(HooksTest, MouseHooksGivePositionAndButtonAndClearingThemRestoresTheRealMouse) {
  kit::hooks().mousePosition = [](int& x, int& y) {
    x = 123;
    y = 45;
    return true;
  };
  kit::hooks().leftButtonDown = [] { return true; };
  int x = 0, y = 0;
  EXPECT_TRUE(kit::mousePosition(x, y));
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 45);
  EXPECT_TRUE(kit::leftButtonDown());

  // Both mouse hooks are cleared together. This checks that each query falls back on its own and
  // not just the position.
  kit::hooks().mousePosition = nullptr;
  kit::hooks().leftButtonDown = nullptr;
  EXPECT_FALSE(kit::mousePosition(x, y)) << "off-screen there is no cursor";
  EXPECT_FALSE(kit::leftButtonDown());
}

TEST_F(HooksTest, PressHooksGiveWhatWentDownAndClearingThemRestoresTheRealEvents) {
  kit::hooks().readKeyPresses = [](kit::KeyboardState& presses) {
    presses.fill(0);
    presses[kit::key::U] = 1;
  };
  kit::hooks().leftButtonWentDown = [] { return true; };
  kit::hooks().rightButtonWentDown = [] { return true; };
  kit::hooks().rightButtonDown = [] { return true; };
  kit::KeyboardState presses{};
  kit::readKeyPresses(presses);
  EXPECT_EQ(presses[kit::key::U], 1);
  EXPECT_EQ(presses[kit::key::T], 0);
  EXPECT_TRUE(kit::leftButtonWentDown());
  EXPECT_TRUE(kit::rightButtonWentDown());
  EXPECT_TRUE(kit::rightButtonDown());

  kit::hooks().readKeyPresses = nullptr;
  kit::hooks().leftButtonWentDown = nullptr;
  kit::hooks().rightButtonWentDown = nullptr;
  kit::hooks().rightButtonDown = nullptr;
  presses.fill(1);
  // Messages are handled once before presses are read, so the empty result reflects a real pass of
  // event handling and not just a fresh state.
  ASSERT_TRUE(kit::processMessages());
  kit::readKeyPresses(presses);  // off-screen no event arrives: nothing went down
  EXPECT_EQ(presses, kit::KeyboardState{});
  EXPECT_FALSE(kit::leftButtonWentDown());
  EXPECT_FALSE(kit::rightButtonWentDown());
  EXPECT_FALSE(kit::rightButtonDown()) << "off-screen there is no mouse";
}

TEST_F(HooksTest, ClockHookGivesTheTimeAndClearingItRestoresTheRealClock) {
  // A negative fake time shows the hook's value is passed on unchanged. The real clock checked
  // below never gives a negative value.
  int fakeNow = -5000;
  // fakeNow is captured by reference, so changing it moves the fake clock without installing a new
  // hook.
  kit::hooks().nowMilliseconds = [&fakeNow] { return fakeNow; };
  EXPECT_EQ(kit::nowMilliseconds(), -5000);
  fakeNow = -4990;
  EXPECT_EQ(kit::nowMilliseconds(), -4990);

  kit::hooks().nowMilliseconds = nullptr;
  const int first = kit::nowMilliseconds();
  EXPECT_GE(first, 0) << "the real clock counts from a point in the past";
  kit::sleepMilliseconds(3);
  // After a 3 ms sleep the real clock must have advanced by at least 3. This shows that
  // sleepMilliseconds really waits once its hook is cleared.
  EXPECT_GE(kit::nowMilliseconds(), first + 3) << "the real clock moves";
}

TEST_F(HooksTest, SleepHookReceivesTheDurationInsteadOfSleeping) {
  std::vector<int> slept;
  // Every duration, including 0, reaches the hook in call order, and no real sleep takes place.
  kit::hooks().sleepMilliseconds = [&slept](int ms) { slept.push_back(ms); };
  kit::sleepMilliseconds(16);
  kit::sleepMilliseconds(0);
  EXPECT_EQ(slept, (std::vector<int>{16, 0}));

  kit::hooks().sleepMilliseconds = nullptr;
  kit::sleepMilliseconds(1);
  // The cleared hook is not called: the vector still holds only the two earlier durations.
  EXPECT_EQ(slept.size(), 2u);
}

TEST_F(HooksTest, LinkHookReceivesTheLinkAndClearingItRestoresTheBrowser) {
  std::vector<std::string> opened;
  kit::hooks().openLink = [&opened](const std::string& link) { opened.push_back(link); };
  kit::openLink("https://puzzle-simulator.example/?q=1");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://puzzle-simulator.example/?q=1"}));

  kit::hooks().openLink = nullptr;
  // The real opener runs with KWIZBLIB_BROWSER set to true, a command that does nothing and exits.
  // The unchanged count shows the cleared hook was not called.
  ASSERT_EQ(setenv("KWIZBLIB_BROWSER", "true", 1), 0);
  kit::openLink("https://chain-simulator.example/");
  unsetenv("KWIZBLIB_BROWSER");
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HooksTest, ClipboardHookReceivesTheTextAndOffScreenThereIsNoClipboard) {
  std::vector<std::string> copied;
  kit::hooks().copyToClipboard = [&copied](const std::string& text) {
    copied.push_back(text);
    return true;
  };
  EXPECT_TRUE(kit::copyToClipboard("https://puzzle-simulator.example/?q=2"));
  EXPECT_EQ(copied, (std::vector<std::string>{"https://puzzle-simulator.example/?q=2"}));

  kit::hooks().copyToClipboard = nullptr;
  // With the hook cleared and no window, the copy reports failure and the vector keeps its single
  // entry.
  EXPECT_FALSE(kit::copyToClipboard("https://puzzle-simulator.example/?q=3"))
      << "without a window there is no clipboard to put it on";
  EXPECT_EQ(copied.size(), 1u);

  kit::hooks().clipboardText = [] { return std::string("800800_01__u01"); };
  EXPECT_EQ(kit::clipboardText(), "800800_01__u01");
  kit::hooks().clipboardText = nullptr;
  EXPECT_EQ(kit::clipboardText(), "") << "without a window there is no clipboard to read";
}

// Hooks answer even with no open kit. Assigning a default Hooks clears every hook at once, so
// leftButtonDown falls back to false.
TEST(HooksWithoutKit, HooksWorkBeforeTheKitIsOpen) {
  kit::hooks().leftButtonDown = [] { return true; };
  kit::hooks().nowMilliseconds = [] { return 77; };
  EXPECT_TRUE(kit::leftButtonDown());
  EXPECT_EQ(kit::nowMilliseconds(), 77);
  kit::hooks() = kit::Hooks{};
  EXPECT_FALSE(kit::leftButtonDown());
}

}  // namespace
