#pragma once
// Reading what the kit's off-screen buffer shows: a rectangle's pixels, whether it is all one
// colour, and how much of it is lit.

#include <gtest/gtest.h>

#include <vector>

#include "kit/kit.h"

// The pixels of [x1, x2) x [y1, y2), row by row.
inline std::vector<kit::Color> pixelsOf(int x1, int y1, int x2, int y2) {
  std::vector<kit::Color> pixels;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) pixels.push_back(kit::pixelAt(x, y));
  }
  return pixels;
}

// Passes when every pixel of [x1, x2) x [y1, y2) is `color`; else names the first that is not.
inline testing::AssertionResult allPixels(int x1, int y1, int x2, int y2, kit::Color color) {
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      const kit::Color seen = kit::pixelAt(x, y);
      if (seen != color) {
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                           << seen << ", not 0x" << color;
      }
    }
  }
  return testing::AssertionSuccess();
}

// The number of pixels in [x1, x2) x [y1, y2) that are not black.
inline int litPixels(int x1, int y1, int x2, int y2) {
  int lit = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) lit += kit::pixelAt(x, y) != 0 ? 1 : 0;
  }
  return lit;
}

// How `image` looks stretched to w x h over a `background` box, drawn by the kit alone at the
// top-left corner of a cleared screen (which is cleared again afterwards).
inline std::vector<kit::Color> referencePiece(kit::ImageHandle image, int w, int h,
                                              kit::Color background) {
  kit::clearScreen();
  kit::drawBox(0, 0, w, h, background);
  kit::drawImage(0, 0, w, h, image);
  std::vector<kit::Color> pixels = pixelsOf(0, 0, w, h);
  kit::clearScreen();
  return pixels;
}
