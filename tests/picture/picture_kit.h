#pragma once
// A test fixture with the kit open off-screen and the program's piece images loaded from the
// project's data folder, as the window and the pictures load them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "picture/piece_images.h"
#include "tests/support/scoped_environment.h"

class PictureKit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
    std::vector<std::string> unloaded;
    images_ = loadPieceImagesFromDataFolder(unloaded);
    ASSERT_TRUE(unloaded.empty()) << unloaded.front();
  }
  void TearDown() override {
    kit::close();
    kit::hooks() = kit::Hooks{};
  }

  ScopedEnvironment data_{{"KWIZBLIB_DATA_DIR", KWIZBLIB_SOURCE_DIR "/data"}};
  PieceImages images_;
};
