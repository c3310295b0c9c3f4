// Start-up pieces of the shell: the piece images and one pass of the frame loop.

#include "app/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/app_state.h"
#include "tests/ui/ui_test_support.h"

namespace {

using ApplicationTest = DeskTest;

// The five handles go into a set, so a size of five shows they are all distinct, and the count
// shows none is invalid.
TEST_F(ApplicationTest, PieceImagesLoadFromTheWorkingDirectory) {
  loadPieceImages();
  const UiState& state = appState().ui;
  const std::set<kit::ImageHandle> handles{state.images.red, state.images.green, state.images.blue,
                                           state.images.yellow, state.images.ojama};
  EXPECT_EQ(handles.size(), 5u);
  EXPECT_EQ(handles.count(kit::InvalidImage), 0u);
}

TEST_F(ApplicationTest, MissingImageFilesAreSaidOnceEachLeaveInvalidHandlesAndTheLoopRuns) {
  // In the temporary directory the image files are absent, so every load fails.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  testing::internal::CaptureStderr();
  loadPieceImages();
  const std::string said = testing::internal::GetCapturedStderr();
  for (const char* name : {"blib_red", "blib_green", "blib_blue", "blib_yellow", "blib_ojama"}) {
    const size_t at = said.find(name);
    EXPECT_NE(at, std::string::npos) << name;
    // Searching again from just past the first match catches a name that was reported twice.
    EXPECT_EQ(said.find(name, at + 1), std::string::npos) << name << " said twice";
  }
  // Five newlines means one line for each missing image and nothing else on stderr.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 5);
  const UiState& state = appState().ui;
  for (kit::ImageHandle handle : {state.images.red, state.images.green, state.images.blue,
                                  state.images.yellow, state.images.ojama}) {
    EXPECT_EQ(handle, kit::InvalidImage);
  }
  // The frame loop must still run when every image handle is invalid.
  EXPECT_TRUE(runFrame());
}

TEST_F(ApplicationTest, FramePassSamplesKeysDrawsTheScreenAndPaces) {
  // A key state of 1 reads as held, so one frame counts it once.
  desk.keys[kit::key::Left] = 1;
  ASSERT_TRUE(runFrame());
  EXPECT_EQ(appState().ui.input.keyCounts[kit::key::Left], 1);
  EXPECT_EQ(kit::pixelAt(40, 40), 0x666666u);  // the chain field was drawn
  EXPECT_GT(litPixels(0, 0, 40, 20), 0);       // the readout over it
  // The fake clock does not move, so the single frame sleeps its whole 16 ms slot.
  EXPECT_EQ(desk.sleeps, (std::vector<int>{16}));
}

}  // namespace
