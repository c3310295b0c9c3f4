#pragma once
// A PNG file read back pixel by pixel, for tests of the pictures the program writes.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

struct PngFile {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row

  bool loaded() const { return width > 0; }
  // The pixel at (x, y); 0 outside.
  std::uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Reads the PNG file; an empty PngFile when it cannot.
inline PngFile readPng(const std::string& path) {
  PngFile png;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return png;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return png;
  png.width = rgb->w;
  png.height = rgb->h;
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) png.pixels.push_back(row[x] & 0xFFFFFF);
  }
  SDL_FreeSurface(rgb);
  return png;
}
