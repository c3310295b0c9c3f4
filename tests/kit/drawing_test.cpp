// Off-screen drawing: clearing, boxes and triangles, read back through pixelAt.

#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "tests/kit/offscreen_kit.h"

namespace {

using DrawingTest = OffscreenKit;

// The whole screen is made white first, so clearScreen has every pixel to erase and the
// full-screen count must then drop to 0.
TEST_F(DrawingTest, ClearScreenMakesEveryPixelBlack) {
  kit::drawBox(0, 0, kit::ScreenWidth, kit::ScreenHeight, 0xFFFFFF);
  ASSERT_EQ(kit::pixelAt(320, 240), 0xFFFFFFu);
  ASSERT_TRUE(kit::clearScreen());
  EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), 0);
}

// With every on-screen pixel white, each read one step past a border must still give 0, so
// out-of-range coordinates never pick up a neighbouring pixel.
TEST_F(DrawingTest, PixelsOutsideTheScreenReadAsBlack) {
  kit::drawBox(0, 0, kit::ScreenWidth, kit::ScreenHeight, 0xFFFFFF);
  EXPECT_EQ(kit::pixelAt(-1, 0), 0u);
  EXPECT_EQ(kit::pixelAt(0, -1), 0u);
  EXPECT_EQ(kit::pixelAt(kit::ScreenWidth, 0), 0u);
  EXPECT_EQ(kit::pixelAt(0, kit::ScreenHeight), 0u);
}

// One probe point near the box and whether drawBox should have painted it; where names the point
// in failure messages.
struct BoxPixel {
  const char* where;
  int x, y;
  bool covered;
};

// The box (10, 20)-(30, 50): columns 10..29 and rows 20..49.
constexpr BoxPixel BoxEdges[] = {
    {"top-left corner", 10, 20, true},    {"top-right corner", 29, 20, true},
    {"bottom-left corner", 10, 49, true}, {"bottom-right corner", 29, 49, true},
    {"left of left edge", 9, 30, false},  {"right edge (excluded)", 30, 30, false},
    {"above top edge", 20, 19, false},    {"bottom edge (excluded)", 20, 50, false},
    {"past bottom-right", 30, 50, false}, {"above top-left", 9, 19, false},
};

TEST_F(DrawingTest, BoxCoversItsPixelsAndExcludesRightAndBottomEdges) {
  kit::drawBox(10, 20, 30, 50, 0x123456);
  for (const BoxPixel& p : BoxEdges) {
    EXPECT_EQ(kit::pixelAt(p.x, p.y), p.covered ? 0x123456u : 0u) << p.where;
  }
  // The box is half-open: 30 - 10 = 20 columns by 50 - 20 = 30 rows gives exactly 600 lit pixels,
  // and the full-screen count shows none lie elsewhere.
  EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), 20 * 30);
}

struct ClippedBox {
  const char* what;
  int x1, y1, x2, y2;
  int litCount;
};

// litCount is the on-screen part of each box. (-5,-5)-(3,4) keeps columns 0..2 and rows 0..3, so 3
// x 4. The 4 x 10 of the second box fits a 640 x 480 screen. Equal or reversed corners give 0.
constexpr ClippedBox ClippedBoxes[] = {
    {"over the top-left corner", -5, -5, 3, 4, 3 * 4},
    {"over the bottom-right corner", 636, 470, 700, 500, 4 * 10},
    {"wholly off screen", 700, 10, 720, 20, 0},
    {"empty width", 50, 50, 50, 60, 0},
    {"reversed corners", 60, 60, 50, 50, 0},
};

TEST_F(DrawingTest, BoxIsClippedToTheScreenAndEmptyBoxesDrawNothing) {
  for (const ClippedBox& box : ClippedBoxes) {
    // Clearing before each box makes each count cover that box alone.
    ASSERT_TRUE(kit::clearScreen());
    kit::drawBox(box.x1, box.y1, box.x2, box.y2, 0xFFFFFF);
    EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), box.litCount) << box.what;
  }
}

TEST_F(DrawingTest, ColoursKeepTheirChannelOrder) {
  constexpr kit::Color Colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0xFEDCBA};
  for (kit::Color colour : Colours) {
    // Each colour is drawn over the last at the same spot, so swapped channels would show, for
    // example 0x010203 reading back as 0x030201.
    kit::drawBox(0, 0, 4, 4, colour);
    EXPECT_EQ(kit::pixelAt(1, 1), colour) << std::hex << colour;
  }
}

// The right triangle with corners (100, 100), (140, 100), (100, 140), its corners given in each
// order: a pixel is filled exactly when its centre is inside or on the edge.
TEST_F(DrawingTest, TriangleFillsPixelsWhoseCentresAreInsideWhateverTheCornerOrder) {
  const int corners[3][2] = {{100, 100}, {140, 100}, {100, 140}};
  // All six permutations of the three corners, so the fill cannot depend on winding direction or
  // on which corner comes first.
  constexpr int Orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& order : Orders) {
    ASSERT_TRUE(kit::clearScreen());
    const auto& a = corners[order[0]];
    const auto& b = corners[order[1]];
    const auto& c = corners[order[2]];
    kit::drawTriangle(a[0], a[1], b[0], b[1], c[0], c[1], 0xABCDEF);
    int wrong = 0;
    for (int y = 90; y < 150; ++y) {
      for (int x = 90; x < 150; ++x) {
        // The hypotenuse from (140,100) to (100,140) is x + y = 240. A pixel centre (x+0.5, y+0.5)
        // is on or inside it when x + y + 1 <= 240, that is x + y <= 239. By the same centre rule,
        // x >= 100 and y >= 100 keep the pixel right of and below the legs.
        const bool inside = x >= 100 && y >= 100 && x + y <= 239;
        if ((kit::pixelAt(x, y) == 0xABCDEFu) != inside) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "order " << order[0] << order[1] << order[2];
    // If the whole-screen count equals the count inside the bounding square, no pixel was lit
    // outside that square.
    EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), litPixels(100, 100, 140, 140))
        << "nothing beyond the bounding box";
  }
}

// The apex is on top, so the fill starts from a single point instead of a flat edge. At row 205
// the triangle is only about 5 pixels wide around column 320. That puts (319, 205) inside it and
// (302, 205) and (338, 205) outside.
TEST_F(DrawingTest, TriangleWithAPointedTopFillsItsMiddleAndStaysInItsBoundingBox) {
  // An upward arrow head: apex (320, 200), base from (300, 240) to (340, 240).
  kit::drawTriangle(320, 200, 340, 240, 300, 240, 0xFFFFFF);
  EXPECT_EQ(kit::pixelAt(320, 230), 0xFFFFFFu);
  EXPECT_EQ(kit::pixelAt(319, 205), 0xFFFFFFu);
  EXPECT_EQ(kit::pixelAt(302, 205), 0u) << "left of the left side";
  EXPECT_EQ(kit::pixelAt(338, 205), 0u) << "right of the right side";
  // The exact area is 40 x 40 / 2 = 800. The range 700..900 allows for how the pixels along the
  // slanted edges are rounded.
  EXPECT_GT(litPixels(300, 200, 340, 240), 700);
  EXPECT_LT(litPixels(300, 200, 340, 240), 900);
  EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), litPixels(300, 200, 340, 240));
}

TEST_F(DrawingTest, TriangleIsClippedToTheScreen) {
  // On screen the centre rule keeps pixels with x + y <= 99. So (0,0) and (5,5) are lit, while
  // (1,100), with sum 101, is not.
  kit::drawTriangle(-100, -100, 200, -100, -100, 200, 0xFFFFFF);  // edge x + y = 100
  EXPECT_EQ(kit::pixelAt(0, 0), 0xFFFFFFu);
  EXPECT_EQ(kit::pixelAt(5, 5), 0xFFFFFFu);
  EXPECT_EQ(kit::pixelAt(1, 100), 0u);
}

}  // namespace
