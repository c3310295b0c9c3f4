// Start-up pieces of the shell: the piece images and one pass of the frame loop.

#include "app/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/app_state.h"
#include "tests/ui/ui_test_support.h"

namespace {

using ApplicationTest = DeskTest;

TEST_F(ApplicationTest, PieceImagesLoadFromTheWorkingDirectory) {
  loadPieceImages();
  const AppState& state = appState();
  const std::set<kit::ImageHandle> handles{state.redImage, state.greenImage, state.blueImage,
                                           state.yellowImage, state.ojamaImage};
  EXPECT_EQ(handles.size(), 5u);
  EXPECT_EQ(handles.count(kit::InvalidImage), 0u);
}

TEST_F(ApplicationTest, MissingImageFilesLeaveInvalidHandlesAndTheLoopRuns) {
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  loadPieceImages();
  const AppState& state = appState();
  for (kit::ImageHandle handle :
       {state.redImage, state.greenImage, state.blueImage, state.yellowImage, state.ojamaImage}) {
    EXPECT_EQ(handle, kit::InvalidImage);
  }
  EXPECT_TRUE(runFrame());
}

TEST_F(ApplicationTest, FramePassSamplesKeysDrawsTheScreenAndPaces) {
  desk.keys[kit::key::Left] = 1;
  ASSERT_TRUE(runFrame());
  EXPECT_EQ(appState().keyCounts[kit::key::Left], 1);
  EXPECT_EQ(kit::pixelAt(40, 40), 0x666666u);  // the chain field was drawn
  EXPECT_GT(litPixels(0, 0, 40, 20), 0);       // the readout over it
  EXPECT_EQ(desk.sleeps, (std::vector<int>{16}));
}

}  // namespace
