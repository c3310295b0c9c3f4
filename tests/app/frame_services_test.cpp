// Key counters and frame pacing, driven through the kit's keyboard, clock and sleep hooks.

#include "app/frame_services.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "tests/support/case_names.h"
#include "tests/ui/ui_test_support.h"

namespace {

using FrameServicesTest = DeskTest;

TEST_F(FrameServicesTest, HeldKeyCountsItsFramesAndARepressStartsAgainAtOne) {
  std::vector<int> counts;
  desk.keys[kit::key::N] = 1;
  for (int frame = 0; frame < 4; ++frame) {
    updateInput();
    counts.push_back(appState().ui.input.keyCounts[kit::key::N]);
  }
  desk.keys[kit::key::N] = 0;
  updateInput();
  counts.push_back(appState().ui.input.keyCounts[kit::key::N]);
  desk.keys[kit::key::N] = 1;
  updateInput();
  counts.push_back(appState().ui.input.keyCounts[kit::key::N]);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

// Frames of one key, as letters (see PressFrame), and the count after each.
struct KeyPressCase {
  const char* name;
  const char* frames;
  std::vector<int> counts;
};

void PrintTo(const KeyPressCase& keyCase, std::ostream* out) {
  *out << keyCase.frames;
}

class KeyPressTest : public DeskTest, public ::testing::WithParamInterface<KeyPressCase> {};

TEST_P(KeyPressTest, AKeyThatWentDownStartsANewCountEvenWhenAlreadyLetGo) {
  std::vector<int> counts;
  for (const char* letter = GetParam().frames; *letter != '\0'; ++letter) {
    const PressFrame frame = pressFrame(*letter);
    desk.keys[kit::key::U] = frame.down ? 1 : 0;
    desk.keyPresses[kit::key::U] = frame.wentDown ? 1 : 0;
    updateInput();
    counts.push_back(appState().ui.input.keyCounts[kit::key::U]);
  }
  EXPECT_EQ(counts, GetParam().counts);
  EXPECT_EQ(appState().ui.input.keyCounts[kit::key::T], 0) << "other keys stay up";
}

INSTANTIATE_TEST_SUITE_P(Frames, KeyPressTest,
                         ::testing::Values(KeyPressCase{"QuickTap", "T..", {1, 0, 0}},
                                           KeyPressCase{"TapInEachFrame", "TT", {1, 1}},
                                           KeyPressCase{"Held", "PDD.", {1, 2, 3, 0}},
                                           KeyPressCase{
                                               "PressedAgainWhileSeenHeld", "PDP", {1, 2, 1}},
                                           KeyPressCase{"HeldThenTapped", "PD.T", {1, 2, 0, 1}}),
                         CaseName());

TEST_F(FrameServicesTest, TwoKeysPressedInOneFrameBothCountOneAndOthersStayUp) {
  desk.keys[kit::key::C] = 1;
  updateInput();
  desk.keys[kit::key::T] = 1;
  updateInput();
  EXPECT_EQ(appState().ui.input.keyCounts[kit::key::C], 2);
  EXPECT_EQ(appState().ui.input.keyCounts[kit::key::T], 1);
  EXPECT_EQ(appState().ui.input.keyCounts[kit::key::U], 0);
}

TEST_F(FrameServicesTest, OnlyAStateOfOneCountsAsDown) {
  desk.keys[kit::key::P] = 2;
  updateInput();
  EXPECT_EQ(appState().ui.input.keyCounts[kit::key::P], 0);
}

// Frames that take `frameMs` each and sleep as asked (the sleep moves the fake clock).
class PacingTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    desk.sleepAdvancesClock = true;
  }

  // Runs `frames` frames; returns the readout seen after each.
  std::vector<float> run(int frames, int frameMs) {
    std::vector<float> readouts;
    for (int i = 0; i < frames; ++i) {
      desk.now += frameMs;
      paceFrame();
      readouts.push_back(appState().measuredFps);
    }
    return readouts;
  }
};

TEST_F(PacingTest, ReadoutIsZeroForTheFirstSixtyFramesThenAboutSixty) {
  const std::vector<float> readouts = run(61, 1);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(readouts[i], 0.0f) << "frame " << i + 1;
  EXPECT_NEAR(readouts[60], 60.0f, 0.1f);
}

TEST_F(PacingTest, ReadoutChangesOnlyAtTheStartOfAWindow) {
  run(61, 1);
  desk.now += 2000;  // one slow frame in the second window
  paceFrame();
  const float afterSlowFrame = appState().measuredFps;
  EXPECT_NEAR(afterSlowFrame, 60.0f, 0.1f);
  const std::vector<float> readouts = run(58, 1);
  for (float readout : readouts) EXPECT_EQ(readout, afterSlowFrame);
  run(1, 1);
  EXPECT_LT(appState().measuredFps, 30.0f);
}

TEST_F(PacingTest, TenSecondFrameRunsTheRestOfItsWindowUnsleptAndDropsTheReadout) {
  run(61, 1);  // readout 60 after the first window
  run(9, 1);   // frames 2-10 of the second window
  desk.sleeps.clear();
  desk.now += 10000;  // a search blocks frame 11 for ten seconds
  paceFrame();
  run(49, 1);  // frames 12-60
  EXPECT_TRUE(desk.sleeps.empty()) << "first late sleep: " << desk.sleeps.front();
  run(1, 1);  // frame 1 of the third window reads the second
  EXPECT_LT(appState().measuredFps, 6.0f);
  EXPECT_GT(appState().measuredFps, 5.0f);
  run(60, 1);
  EXPECT_NEAR(appState().measuredFps, 60.0f, 0.1f);
}

TEST_F(FrameServicesTest, SleepsFollowTheScheduleOfTheWindow) {
  // The clock stands still, so each frame sleeps the whole of its slot since the window began.
  for (int i = 0; i < 61; ++i) paceFrame();
  ASSERT_EQ(desk.sleeps.size(), 61u);
  EXPECT_EQ(desk.sleeps[0], 16);
  EXPECT_EQ(desk.sleeps[1], 33);
  EXPECT_EQ(desk.sleeps[2], 50);
  EXPECT_EQ(desk.sleeps[3], 66);
  EXPECT_EQ(desk.sleeps[59], 1000);
  EXPECT_EQ(desk.sleeps[60], 16);  // a new window starts the schedule again
}

TEST_F(FrameServicesTest, LateFrameAsksForNoSleep) {
  paceFrame();  // window begins
  desk.now += 40;
  paceFrame();  // frame 2 is due at 33 ms
  desk.now += 5;
  paceFrame();  // frame 3 at 45 ms waits until 50
  EXPECT_EQ(desk.sleeps, (std::vector<int>{16, 5}));
}

TEST_F(FrameServicesTest, ReadoutIsWrittenAtTheTopLeftCorner) {
  kit::clearScreen();
  paceFrame();
  EXPECT_GT(litPixels(0, 0, 40, 20), 0);
  EXPECT_EQ(litPixels(60, 0, 640, 480), 0);
}

}  // namespace
