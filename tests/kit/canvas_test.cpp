// Canvases: drawing goes onto them at their scale while a DrawingOnto lives and back onto the
// buffer after; files are written whole and never replace one unless asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/kit.h"
#include "tests/kit/offscreen_kit.h"

namespace {

namespace fs = std::filesystem;

using CanvasTest = OffscreenKit;

TEST_F(CanvasTest, DrawsAtItsScaleWhileDrawnOntoThenTheBufferAgain) {
  kit::Canvas canvas(10, 8, 2);
  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(canvas.pixelWidth(), 20);
  EXPECT_EQ(canvas.pixelHeight(), 16);
  {
    kit::DrawingOnto onto(canvas);
    kit::drawBox(1, 1, 3, 2, 0x123456);  // units: pixels 2..5 x 2..3
  }
  kit::drawBox(0, 0, 1, 1, 0xABCDEF);
  EXPECT_EQ(canvas.pixelAt(2, 2), 0x123456u);
  EXPECT_EQ(canvas.pixelAt(5, 3), 0x123456u);
  EXPECT_EQ(canvas.pixelAt(6, 3), 0u);
  EXPECT_EQ(canvas.pixelAt(5, 4), 0u);
  EXPECT_EQ(canvas.pixelAt(0, 0), 0u) << "drawing after the scope goes to the buffer";
  EXPECT_EQ(kit::pixelAt(0, 0), 0xABCDEFu);
  EXPECT_EQ(kit::pixelAt(2, 2), 0u) << "drawing in the scope went to the canvas only";
  EXPECT_EQ(kit::pixelAt(1, 1), 0u) << "the buffer is drawn on at scale 1 again";
}

TEST_F(CanvasTest, ACanvasTooLargeIsInvalidAndTakesTheDrawingWithoutFault) {
  kit::Canvas canvas(20000, 10, 1);
  EXPECT_FALSE(canvas.valid());
  {
    kit::DrawingOnto onto(canvas);
    kit::drawBox(0, 0, 5, 5, 0xFFFFFF);
    kit::drawText(0, 0, "1連鎖", 0xFFFFFF);
  }
  EXPECT_EQ(kit::pixelAt(1, 1), 0u);
  std::string error;
  EXPECT_FALSE(kit::writeFileWhole((fs::temp_directory_path() / "kwizblib-never.png").string(),
                                   true, canvas.pngWriter(), error));
  EXPECT_FALSE(error.empty());
}

class KeptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kwizblib-kept-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  static std::string bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  fs::path folder_;
};

TEST_F(KeptFileTest, AnExistingFileIsReplacedOnlyWhenAsked) {
  const std::string path = (folder_ / "list.txt").string();
  std::string error;
  ASSERT_TRUE(kit::writeFileWhole(path, false, kit::textWriter("first\n"), error)) << error;
  EXPECT_FALSE(kit::writeFileWhole(path, false, kit::textWriter("second\n"), error));
  EXPECT_NE(error.find("exists"), std::string::npos) << error;
  EXPECT_EQ(bytes(path), "first\n");
  ASSERT_TRUE(kit::writeFileWhole(path, true, kit::textWriter("third\n"), error)) << error;
  EXPECT_EQ(bytes(path), "third\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

TEST_F(KeptFileTest, AWriterThatFailsLeavesNothing) {
  const std::string path = (folder_ / "list.txt").string();
  std::string error;
  const kit::FileWriter failing = [](const std::string& temporary, std::string& why) {
    std::ofstream(temporary) << "half";
    why = "the disk is full";
    return false;
  };
  EXPECT_FALSE(kit::writeFileWhole(path, true, failing, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(folder_)) << "neither the file nor its temporary part";
}

TEST_F(KeptFileTest, NewFilesTakeTheFirstFreeNumberInAFolderMadeForThem) {
  const std::string into = (folder_ / "made" / "here").string();
  std::string error;
  const std::string first =
      kit::writeNewFile(into, "kwizblib-chains", ".txt", kit::textWriter("a\n"), error);
  EXPECT_EQ(first, into + "/kwizblib-chains-1.txt") << error;
  fs::remove(into + "/kwizblib-chains-1.txt");
  std::ofstream(into + "/kwizblib-chains-1.txt") << "mine\n";
  const std::string second =
      kit::writeNewFile(into, "kwizblib-chains", ".txt", kit::textWriter("b\n"), error);
  EXPECT_EQ(second, into + "/kwizblib-chains-2.txt") << error;
  EXPECT_EQ(bytes(into + "/kwizblib-chains-1.txt"), "mine\n");
  EXPECT_EQ(bytes(second), "b\n");
}

}  // namespace
