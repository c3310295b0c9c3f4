// Text in the kit's font: where it lands, its colour and its Japanese glyphs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/kit.h"
#include "tests/kit/offscreen_kit.h"

namespace {

// Tests that need real glyphs are skipped, not failed, when textAvailable reports no suitable
// font.
class TextTest : public OffscreenKit {
 protected:
  void SetUp() override {
    OffscreenKit::SetUp();
    if (!kit::textAvailable()) GTEST_SKIP() << "no font with Japanese glyphs on this machine";
  }
};

TEST_F(TextTest, TextStartsAtItsTopLeftCornerAndFitsInALineOfTwentyPixels) {
  // The string mixes Latin letters, including one that reaches below the baseline, with kanji, so
  // the 20-pixel line must hold both kinds of glyph.
  kit::drawText(100, 100, "Hy日本語", 0xFFFFFF);
  EXPECT_GT(litPixels(100, 100, 200, 120), 40) << "the text shows";
  EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, 100), 0) << "nothing above y";
  EXPECT_EQ(litPixels(0, 0, 100, kit::ScreenHeight), 0) << "nothing left of x";
  EXPECT_EQ(litPixels(0, 120, kit::ScreenWidth, kit::ScreenHeight), 0)
      << "nothing on the next line";
  // At least one lit pixel in the first 8 columns shows the first glyph starts at x and not after
  // a margin.
  EXPECT_GT(litPixels(100, 100, 108, 120), 0) << "it starts at x";
}

TEST_F(TextTest, TextHasItsColour) {
  kit::drawText(10, 10, "■ABC", 0x00FF00);
  int brightest = 0;
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 80; ++x) {
      const kit::Color c = kit::pixelAt(x, y);
      // Masking with 0xFF00FF keeps red and blue, which must be 0 at every pixel, including the
      // softened edge pixels.
      EXPECT_EQ(c & 0xFF00FF, 0u) << "only green at " << x << "," << y;
      brightest = std::max(brightest, static_cast<int>((c >> 8) & 0xFF));
    }
  }
  // The solid square glyph must reach nearly full green (at least 0xF0), so the colour is not
  // dimmed overall.
  EXPECT_GE(brightest, 0xF0);
}

TEST_F(TextTest, JapaneseCharactersHaveTheirOwnGlyphs) {
  // A font without them would draw the same empty box for each.
  constexpr const char* Characters[] = {"あ", "い", "連", "鎖"};
  std::vector<std::vector<kit::Color>> drawn;
  for (const char* character : Characters) {
    ASSERT_TRUE(kit::clearScreen());
    kit::drawText(0, 0, character, 0xFFFFFF);
    EXPECT_GT(litPixels(0, 0, 20, 20), 10) << character;
    drawn.push_back(snapshot());
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      // Every pair is compared, 6 pairs for 4 characters. Any two equal snapshots would mean two
      // characters drew the same fallback glyph.
      EXPECT_NE(drawn[i], drawn[j]) << Characters[i] << " and " << Characters[j];
    }
  }
}

TEST_F(TextTest, FormattedTextDrawsWhatPlainTextDraws) {
  kit::drawText(20, 40, "Chain 12: 3.5 x", 0xFFFF00);
  const auto plain = snapshot();
  ASSERT_TRUE(kit::clearScreen());
  // Each conversion (%s, %d, %.1f, %c) is used, and the result must match the plain string pixel
  // for pixel.
  kit::drawFormattedText(20, 40, 0xFFFF00, "%s %d: %.1f %c", "Chain", 12, 3.5, 'x');
  EXPECT_EQ(snapshot(), plain);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
  kit::drawText(50, 50, "", 0xFFFFFF);
  kit::drawFormattedText(50, 50, 0xFFFFFF, "%s", "");
  EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), 0);
}

TEST_F(TextTest, TextEndsWhereItsViewEnds) {
  const std::string_view longer("ABCD");
  // The characters right after the view are C and D, so drawing exactly AB shows the text stops at
  // the view's length.
  kit::drawText(10, 10, longer.substr(0, 2), 0xFFFFFF);
  const auto prefix = snapshot();
  ASSERT_TRUE(kit::clearScreen());
  kit::drawText(10, 10, "AB", 0xFFFFFF);
  EXPECT_EQ(snapshot(), prefix);
}

// With a fontconfig set-up that knows no fonts, text is skipped and said so once.
TEST(TextWithoutFont, DrawsNothingAndSaysSoOnce) {
  namespace fs = std::filesystem;
  {
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
    // A first opening checks whether any font exists at all. If none does, the single warning was
    // already printed earlier in this process and could not be counted below.
    const bool fontFound = kit::textAvailable();
    kit::close();
    if (!fontFound) GTEST_SKIP() << "no font here at all: the one warning was given already";
  }
  const fs::path config = fs::temp_directory_path() / ("kit-no-fonts-" + std::to_string(getpid()));
  {
    std::ofstream out(config);
    // An empty fontconfig element names no font directories, so no font can be found.
    out << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  }
  // FONTCONFIG_FILE makes fontconfig read this file in place of the system set-up, so it must be
  // set before the openings below.
  ASSERT_EQ(setenv("FONTCONFIG_FILE", config.c_str(), 1), 0);
  testing::internal::CaptureStderr();
  // There are two full open, draw and close rounds, and the warning must appear once in total, not
  // once per opening.
  for (int round = 0; round < 2; ++round) {
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
    EXPECT_FALSE(kit::textAvailable());
    kit::drawText(10, 10, "連鎖 Chain", 0xFFFFFF);
    kit::drawFormattedText(10, 30, 0xFFFFFF, "%d", 5);
    EXPECT_EQ(litPixels(0, 0, kit::ScreenWidth, kit::ScreenHeight), 0);
    kit::close();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  unsetenv("FONTCONFIG_FILE");
  fs::remove(config);
  // Each message ends in a newline, so counting newlines counts messages. The text must also
  // mention fonts.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("font"), std::string::npos) << said;
}

}  // namespace
