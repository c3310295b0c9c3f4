// Every kit function is harmless before the kit is opened and after it is closed.

#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"

namespace {

// Calls each function of the kit and checks the "not open" answers.
void expectClosedKitAnswers() {
  // Every query must give its closed answer: false, InvalidImage, a black pixel 0, an all-zero
  // keyboard and an empty clipboard. The draw calls have no result to check, so they pass as long
  // as they return normally.
  EXPECT_FALSE(kit::processMessages());
  EXPECT_FALSE(kit::clearScreen());
  kit::showFrame();
  kit::drawBox(0, 0, 10, 10, 0xFFFFFF);
  kit::drawTriangle(0, 0, 10, 0, 0, 10, 0xFFFFFF);
  EXPECT_EQ(kit::loadImage(std::string(KWIZBLIB_SOURCE_DIR) + "/data/blib/blib_red.png"),
            kit::InvalidImage);
  kit::drawImage(0, 0, 10, 10, 0);
  kit::drawImage(0, 0, 10, 10, kit::InvalidImage);
  EXPECT_FALSE(kit::textAvailable());
  kit::drawText(0, 0, "テキスト", 0xFFFFFF);
  kit::drawFormattedText(0, 0, 0xFFFFFF, "%d", 1);
  EXPECT_EQ(kit::pixelAt(0, 0), 0u);
  kit::KeyboardState keys;
  // The state is filled with ones first, so it can only equal the zero state if readKeyboard
  // writes every entry itself.
  keys.fill(1);
  kit::readKeyboard(keys);
  EXPECT_EQ(keys, kit::KeyboardState{});
  int x = 0, y = 0;
  EXPECT_FALSE(kit::mousePosition(x, y));
  EXPECT_FALSE(kit::leftButtonDown());
  EXPECT_FALSE(kit::rightButtonDown());
  EXPECT_FALSE(kit::rightButtonWentDown());
  EXPECT_EQ(kit::clipboardText(), "");
  // When the kit was never opened, or was closed just before, this closes it a second time, so
  // close must also be harmless while closed.
  kit::close();
}

TEST(ClosedKit, CallsBeforeOpeningDoNothing) {
  expectClosedKitAnswers();
}

TEST(ClosedKit, CallsAfterClosingDoNothing) {
  std::string error;
  ASSERT_TRUE(kit::openOffscreen(error)) << error;
  kit::drawBox(0, 0, 10, 10, 0xFFFFFF);
  ASSERT_EQ(kit::pixelAt(0, 0), 0xFFFFFFu);
  kit::close();
  expectClosedKitAnswers();
}

TEST(ClosedKit, OffscreenKitOpensAgainAfterClosingWithABlackBuffer) {
  // Each round leaves a white box behind before closing, so a 0 at (5, 5) in the next round shows
  // that reopening starts from a black buffer instead of the old one.
  for (int round = 0; round < 3; ++round) {
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
    EXPECT_TRUE(kit::processMessages()) << "an off-screen kit is never closed by the user";
    EXPECT_EQ(kit::pixelAt(5, 5), 0u) << "round " << round;
    kit::drawBox(0, 0, 10, 10, 0xFFFFFF);
    kit::close();
  }
}

}  // namespace
