#pragma once
// A test fixture with the kit open off-screen, and helpers to read the back buffer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "tests/support/screen_pixels.h"

class OffscreenKit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
  }
  void TearDown() override {
    kit::close();
    kit::hooks() = kit::Hooks{};
  }

  // Every pixel of the back buffer, row by row.
  static std::vector<kit::Color> snapshot() {
    std::vector<kit::Color> pixels;
    pixels.reserve(kit::ScreenWidth * kit::ScreenHeight);
    for (int y = 0; y < kit::ScreenHeight; ++y) {
      for (int x = 0; x < kit::ScreenWidth; ++x) pixels.push_back(kit::pixelAt(x, y));
    }
    return pixels;
  }
};

inline std::string pieceImagePath(const std::string& name) {
  return std::string(KWIZBLIB_SOURCE_DIR) + "/data/blib/" + name;
}
