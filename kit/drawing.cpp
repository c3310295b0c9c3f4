// Drawing boxes and triangles onto the back buffer, clearing it and reading pixels back.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "kit/kit.h"
#include "kit/state.h"

namespace kit {

namespace {

Uint32 mapped(SDL_Surface* surface, Color color) {
  return SDL_MapRGB(surface->format, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// The span [left, right] of x where the horizontal line at `y` crosses the edge (ax, ay)-(bx, by);
// false when the line misses it. Horizontal edges give their whole extent.
bool edgeSpan(double ax, double ay, double bx, double by, double y, double& left, double& right) {
  if (y < std::min(ay, by) || y > std::max(ay, by)) return false;
  if (ay == by) {
    left = std::min(ax, bx);
    right = std::max(ax, bx);
  } else {
    left = right = ax + (bx - ax) * (y - ay) / (by - ay);
  }
  return true;
}

}  // namespace

bool clearScreen() {
  SDL_Surface* target = detail::backBuffer();
  if (target == nullptr) return false;
  return SDL_FillRect(target, nullptr, mapped(target, 0x000000)) == 0;
}

void drawBox(int x1, int y1, int x2, int y2, Color color) {
  SDL_Surface* target = detail::backBuffer();
  if (target == nullptr || x2 <= x1 || y2 <= y1) return;
  using detail::scaled;
  SDL_Rect box{scaled(x1), scaled(y1), scaled(x2 - x1), scaled(y2 - y1)};
  SDL_FillRect(target, &box, mapped(target, color));
  if (hooks().boxDrawn) hooks().boxDrawn(x1, y1, x2 - x1, y2 - y1);
}

// The box is filled on a surface of its own with the opacity, then blended onto the buffer.
void drawBlendedBox(int x1, int y1, int x2, int y2, Color color, int alpha) {
  SDL_Surface* target = detail::backBuffer();
  if (target == nullptr || x2 <= x1 || y2 <= y1) return;
  using detail::scaled;
  detail::SurfacePtr cover(SDL_CreateRGBSurfaceWithFormat(0, scaled(x2 - x1), scaled(y2 - y1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888));
  if (!cover) return;
  const auto a = static_cast<Uint8>(std::clamp(alpha, 0, 255));
  SDL_FillRect(
      cover.get(), nullptr,
      SDL_MapRGBA(cover->format, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF, a));
  SDL_SetSurfaceBlendMode(cover.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect box{scaled(x1), scaled(y1), cover->w, cover->h};
  SDL_BlitSurface(cover.get(), nullptr, target, &box);
}

// A pixel is filled when its centre lies inside the triangle or on its edge, so a triangle fills
// the same pixels as a box would along its bounding box's excluded right and bottom edges.
void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, Color color) {
  SDL_Surface* target = detail::backBuffer();
  if (target == nullptr) return;
  using detail::scaled;
  x1 = scaled(x1), y1 = scaled(y1), x2 = scaled(x2), y2 = scaled(y2), x3 = scaled(x3);
  y3 = scaled(y3);
  const Uint32 pixel = mapped(target, color);
  const int top = std::max(0, std::min({y1, y2, y3}));
  const int bottom = std::min(target->h, std::max({y1, y2, y3}));
  for (int row = top; row < bottom; ++row) {
    const double y = row + 0.5;
    double left = INFINITY, right = -INFINITY;
    const int corners[3][2] = {{x1, y1}, {x2, y2}, {x3, y3}};
    for (int i = 0; i < 3; ++i) {
      const int* a = corners[i];
      const int* b = corners[(i + 1) % 3];
      double edgeLeft = 0, edgeRight = 0;
      if (edgeSpan(a[0], a[1], b[0], b[1], y, edgeLeft, edgeRight)) {
        left = std::min(left, edgeLeft);
        right = std::max(right, edgeRight);
      }
    }
    if (left > right) continue;
    const int first = static_cast<int>(std::ceil(left - 0.5));
    const int last = static_cast<int>(std::floor(right - 0.5));
    if (last < first) continue;
    SDL_Rect span{first, row, last - first + 1, 1};
    SDL_FillRect(target, &span, pixel);
  }
}

Color pixelAt(int x, int y) {
  return detail::pixelOf(detail::backBuffer(), x, y);
}

Color detail::pixelOf(const SDL_Surface* source, int x, int y) {
  if (source == nullptr || x < 0 || y < 0 || x >= source->w || y >= source->h) return 0;
  const auto* row = static_cast<const Uint8*>(source->pixels) + y * source->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + x * source->format->BytesPerPixel, sizeof value);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, source->format, &r, &g, &b);
  return (Color{r} << 16) | (Color{g} << 8) | b;
}

}  // namespace kit
