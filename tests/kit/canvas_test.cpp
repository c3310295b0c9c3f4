// Canvases: drawing goes onto them at their scale while a DrawingOnto lives and back onto the
// buffer after, and they encode as PNG bytes that load back as the same pixels.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/kit.h"
#include "tests/kit/offscreen_kit.h"

namespace {

namespace fs = std::filesystem;

using CanvasTest = OffscreenKit;

// Canvas(10, 8, 2) is 10 by 8 units at scale 2, so 20 by 16 pixels. Pixels (6,3) and (5,4) are the
// first ones just past the right and bottom edges of the box drawn in the scope.
TEST_F(CanvasTest, DrawsAtItsScaleWhileDrawnOntoThenTheBufferAgain) {
  kit::Canvas canvas(10, 8, 2);
  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(canvas.pixelWidth(), 20);
  EXPECT_EQ(canvas.pixelHeight(), 16);
  {
    kit::DrawingOnto onto(canvas);
    kit::drawBox(1, 1, 3, 2, 0x123456);  // units: pixels 2..5 x 2..3
  }
  // Once the DrawingOnto is gone, drawing goes to the buffer at scale 1. This box therefore fills
  // buffer pixel (0,0) alone and leaves (1,1) at 0.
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
  // An invalid canvas still takes a DrawingOnto. What is drawn in its scope reaches neither the
  // buffer (pixel 1,1 stays 0) nor a PNG, and encoding fails with a reason.
  kit::Canvas canvas(20000, 10, 1);
  EXPECT_FALSE(canvas.valid());
  {
    kit::DrawingOnto onto(canvas);
    kit::drawBox(0, 0, 5, 5, 0xFFFFFF);
    kit::drawText(0, 0, "1連鎖", 0xFFFFFF);
  }
  EXPECT_EQ(kit::pixelAt(1, 1), 0u);
  std::string png, error;
  EXPECT_FALSE(canvas.encodePng(png, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(CanvasTest, EncodesAPngThatLoadsAsTheSamePixels) {
  // 3 by 2 units at scale 2 are 6 by 4 pixels, so each filled unit becomes a 2 by 2 block in the
  // expected table.
  kit::Canvas canvas(3, 2, 2);
  {
    kit::DrawingOnto onto(canvas);
    kit::drawBox(0, 0, 1, 2, 0xFF0000);
    kit::drawBox(1, 0, 2, 1, 0x00FF00);
    kit::drawBox(2, 1, 3, 2, 0x0000FF);
  }
  std::string png, error;
  ASSERT_TRUE(canvas.encodePng(png, error)) << error;
  ASSERT_GT(png.size(), 8u);
  // The standard eight-byte PNG signature.
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  const fs::path file =
      fs::temp_directory_path() / ("kwizblib-encoded-" + std::to_string(getpid()) + ".png");
  std::ofstream(file, std::ios::binary) << png;
  const kit::ImageHandle image = kit::loadImage(file.string());
  fs::remove(file);
  ASSERT_NE(image, kit::InvalidImage);
  // Clearing first means every pixel read below comes from the drawn image.
  ASSERT_TRUE(kit::clearScreen());
  // Drawn at the canvas's pixel size, 6 by 4, so each buffer pixel maps to one encoded pixel.
  kit::drawImage(0, 0, 6, 4, image);
  const kit::Color expected[4][6] = {
      {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0, 0},
      {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0, 0},
      {0xFF0000, 0xFF0000, 0, 0, 0x0000FF, 0x0000FF},
      {0xFF0000, 0xFF0000, 0, 0, 0x0000FF, 0x0000FF},
  };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(kit::pixelAt(x, y), expected[y][x]) << x << ", " << y;
  }
}

}  // namespace
