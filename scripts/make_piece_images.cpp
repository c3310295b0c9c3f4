// Draws the five piece images of data/blib/: a glossy round piece in red, green, blue and yellow,
// and a grey cross-hatched garbage piece, each 64 x 64 and transparent outside the circle.
// Usage: make_piece_images <output folder>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int Size = 64;
constexpr int Samples = 4;  // per axis, for smooth edges

struct Rgb {
  double r, g, b;
};

struct Piece {
  const char* file;
  Rgb base;
  bool hatched;
};

constexpr std::array<Piece, 5> Pieces{{
    {"blib_red.png", {222, 44, 52}, false},
    {"blib_green.png", {46, 178, 72}, false},
    {"blib_blue.png", {44, 96, 222}, false},
    {"blib_yellow.png", {236, 198, 32}, false},
    {"blib_ojama.png", {150, 150, 158}, true},
}};

Rgb scaled(Rgb c, double f) {
  return {c.r * f, c.g * f, c.b * f};
}
Rgb mixed(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The colour of the piece at (u, v), both in -1..1 from the centre, inside the unit circle.
Rgb shade(const Piece& piece, double u, double v) {
  const double r = std::sqrt(u * u + v * v);
  const Rgb outline = scaled(piece.base, 0.5);
  if (r > 0.92) return outline;
  // Lit as a sphere from the upper left, with a soft white gloss.
  const double z = std::sqrt(std::max(0.0, 1.0 - r * r));
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  const double length = std::sqrt(lx * lx + ly * ly + lz * lz);
  const double diffuse = std::max(0.0, (u * lx + v * ly + z * lz) / length);
  Rgb color = scaled(piece.base, 0.50 + 0.60 * diffuse);
  if (piece.hatched) {
    const auto onLine = [](double t) { return std::fmod(t + 4.0, 0.36) < 0.07; };
    if (onLine(u + v) || onLine(u - v)) color = scaled(color, 0.78);
  }
  const double hx = (u + 0.36) / 0.30, hy = (v + 0.40) / 0.20;
  const double gloss = std::max(0.0, 1.0 - (hx * hx + hy * hy));
  color = mixed(color, {255, 255, 255}, 0.85 * gloss);
  return {std::min(color.r, 255.0), std::min(color.g, 255.0), std::min(color.b, 255.0)};
}

bool drawPiece(const Piece& piece, const std::string& folder) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  const Rgb edge = scaled(piece.base, 0.5);
  for (int y = 0; y < Size; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < Size; ++x) {
      Rgb sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const double u = ((x + (sx + 0.5) / Samples) / Size) * 2.0 - 1.0;
          const double v = ((y + (sy + 0.5) / Samples) / Size) * 2.0 - 1.0;
          if (u * u + v * v > 0.97 * 0.97) continue;
          const Rgb c = shade(piece, u / 0.97, v / 0.97);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++covered;
        }
      }
      // Transparent pixels keep the edge colour so that smooth stretching leaves no dark fringe.
      const Rgb c = covered > 0 ? scaled(sum, 1.0 / covered) : edge;
      const auto byte = [](double value) { return static_cast<Uint32>(std::lround(value)); };
      const Uint32 alpha = byte(255.0 * covered / (Samples * Samples));
      row[x] = (alpha << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  const std::string path = folder + "/" + piece.file;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  bool ok = true;
  for (const Piece& piece : Pieces) ok = drawPiece(piece, argv[1]) && ok;
  return ok ? 0 : 1;
}
