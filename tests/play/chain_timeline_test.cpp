// The chain laid out in time: each step flashes, vanishes and falls at fixed offsets; the
// playback for the generator screen ends by itself once the field has settled.

#include "play/chain_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "play/chain_playback.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Four reds vanish, then the green on top falls next to three greens: a 2-step chain.
Field twoStepChain() {
  // Reds in columns 1 and 2 of rows 1 to 3 make a group of four. Once they vanish, the green on
  // top of column 1 falls to row 1 beside the three greens of columns 2 to 4, and that row of four
  // greens is the second step.
  return picture({
      "GR....",
      "RR....",
      "RGGG..",
  });
}

// One expected frame: the milliseconds since the timeline began, with the phase, step number,
// count of flashing cells and field shown at that moment.
struct FrameCase {
  std::string name;
  int elapsed;
  ChainPhase phase;
  int chain;
  int flashing;                         // how many cells flash
  std::vector<std::string_view> field;  // what is shown, bottom rows of the picture
};

class TimelineFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TimelineFrameTest, ShowsTheStepOfItsTime) {
  const FrameCase& c = GetParam();
  const ChainTimeline timeline = chainTimeline(twoStepChain(), 100);
  const ChainFrame& frame = frameAt(timeline, c.elapsed);
  EXPECT_EQ(frame.phase, c.phase);
  EXPECT_EQ(frame.chain, c.chain);
  EXPECT_EQ(static_cast<int>(frame.flashing.size()), c.flashing);
  EXPECT_TRUE(sameField(picture(c.field), frame.field));
}

// With a 100 ms lead-in the field stays landed up to 99. The first step flashes from 100 to 399,
// shows the reds gone at 400 and the green fallen at 500, and the second step flashes at 600. Any
// time past the end keeps the last fallen frame with the chain still at 2.
INSTANTIATE_TEST_SUITE_P(
    TwoSteps, TimelineFrameTest,
    ::testing::Values(
        FrameCase{"LandedAtStart", 0, ChainPhase::Landed, 0, 0, {"GR....", "RR....", "RGGG.."}},
        FrameCase{
            "LandedUntilLeadInEnds", 99, ChainPhase::Landed, 0, 0, {"GR....", "RR....", "RGGG.."}},
        FrameCase{"FirstStepFlashes", 100, ChainPhase::Flash, 1, 4, {"GR....", "RR....", "RGGG.."}},
        FrameCase{
            "FirstStepStillFlashing", 399, ChainPhase::Flash, 1, 4, {"GR....", "RR....", "RGGG.."}},
        FrameCase{
            "FirstStepVanished", 400, ChainPhase::Vanished, 1, 0, {"G.....", "......", ".GGG.."}},
        FrameCase{"FirstStepFallen", 500, ChainPhase::Fallen, 1, 0, {"......", "......", "GGGG.."}},
        FrameCase{
            "SecondStepFlashes", 600, ChainPhase::Flash, 2, 4, {"......", "......", "GGGG.."}},
        FrameCase{
            "SecondStepFallen", 1000, ChainPhase::Fallen, 2, 0, {"......", "......", "......"}},
        FrameCase{
            "LongAfterTheEnd", 60000, ChainPhase::Fallen, 2, 0, {"......", "......", "......"}}),
    CaseName{});

TEST(ChainTimelineTest, EndsWhenTheLastStepHasFallen) {
  const ChainTimeline timeline = chainTimeline(twoStepChain(), 100);
  EXPECT_EQ(timeline.chainLength, 2);
  // The end is the lead-in plus one StepMilliseconds for each step, and the settled field is empty
  // because every piece has vanished.
  EXPECT_EQ(timeline.endsAt, 100 + 2 * StepMilliseconds);
  EXPECT_TRUE(sameField(Field{}, timeline.settled));
}

TEST(ChainTimelineTest, NothingToVanishEndsAtOnce) {
  const Field field = picture({"RRGGB."});
  const ChainTimeline timeline = chainTimeline(field, 100);
  EXPECT_EQ(timeline.chainLength, 0);
  // With no group of four the end is 0 rather than the lead-in, and the single frame holds the
  // field unchanged.
  EXPECT_EQ(timeline.endsAt, 0);
  ASSERT_EQ(timeline.frames.size(), 1u);
  EXPECT_TRUE(sameField(field, timeline.settled));
}

TEST(ChainTimelineTest, OjamaNextToAVanishingGroupFlashesWithIt) {
  const ChainTimeline timeline = chainTimeline(picture({"RRRRO."}), 0);
  ASSERT_EQ(timeline.chainLength, 1);
  // Four reds plus the touching ojama make five flashing cells, and the ojama is cleared with
  // them. A lead-in of 0 puts the first flash at time 0.
  EXPECT_EQ(frameAt(timeline, 0).flashing.size(), 5u);
  EXPECT_TRUE(sameField(Field{}, timeline.settled));
}

TEST(ChainPlaybackTest, PlaysTheStepsThenStopsLeavingTheFieldAsItWas) {
  const Field field = twoStepChain();
  ChainPlayback playback;
  playback.start(field, 5000);
  EXPECT_TRUE(playback.running());
  // Times are absolute clock values. The first step begins LandedMilliseconds after the start
  // time, each later step comes StepMilliseconds after the one before, and playback keeps running
  // for FallenMilliseconds after the last step.
  playback.advance(5000 + LandedMilliseconds);
  EXPECT_EQ(playback.chainCount(), 1);
  EXPECT_EQ(playback.flashingCells().size(), 4u);
  playback.advance(5000 + LandedMilliseconds + StepMilliseconds);
  EXPECT_EQ(playback.chainCount(), 2);
  playback.advance(5000 + LandedMilliseconds + 2 * StepMilliseconds + FallenMilliseconds - 1);
  EXPECT_TRUE(playback.running());
  EXPECT_TRUE(sameField(Field{}, playback.shownField()));
  playback.advance(5000 + LandedMilliseconds + 2 * StepMilliseconds + FallenMilliseconds);
  EXPECT_FALSE(playback.running());
  EXPECT_TRUE(sameField(twoStepChain(), field));
}

}  // namespace
