// Loading PNG images into the kit's image table and drawing them stretched with transparency.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "kit/kit.h"
#include "kit/state.h"

namespace kit {

using detail::SurfacePtr;

namespace {

// The table entry of this handle, or null for an invalid or unknown one.
detail::Image* imageOf(ImageHandle handle) {
  detail::KitState& s = detail::state();
  if (!s.open || handle < 0 || static_cast<std::size_t>(handle) >= s.images.size()) {
    return nullptr;
  }
  return &s.images[static_cast<std::size_t>(handle)];
}

// The image at width x height: the original, or a smoothly stretched copy kept for next time.
SDL_Surface* atSize(detail::Image& image, int width, int height) {
  SDL_Surface* original = image.original.get();
  if (original->w == width && original->h == height) return original;
  SDL_Surface* stretched = image.stretched.get();
  if (stretched != nullptr && stretched->w == width && stretched->h == height) return stretched;
  SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, original->format->format));
  if (!copy) return original;
  if (SDL_SoftStretchLinear(original, nullptr, copy.get(), nullptr) != 0) {
    // Very small or very large factors are out of the smooth stretch's reach: blit then.
    return original;
  }
  SDL_SetSurfaceBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  image.stretched = std::move(copy);
  return image.stretched.get();
}

// A PNG file's signature and the start of its first chunk, which must be the header (IHDR):
// length 13, the name, then width and height as big-endian 32-bit numbers.
constexpr std::size_t PngHeaderLength = 24;
constexpr unsigned char PngStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};

std::uint32_t bigEndianAt(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Why the image whose first bytes these are is not decoded; empty when it may be.
std::string pngHeaderRefusal(const unsigned char (&header)[PngHeaderLength]) {
  if (!std::equal(std::begin(PngStart), std::end(PngStart), header)) return "it is no PNG image";
  const std::uint32_t width = bigEndianAt(header + 16);
  const std::uint32_t height = bigEndianAt(header + 20);
  const auto largest = static_cast<std::uint32_t>(LargestImageSide);
  if (width == 0 || height == 0 || width > largest || height > largest) {
    return "its header claims " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; an image has at most " + std::to_string(LargestImageSide) + " x " +
           std::to_string(LargestImageSide);
  }
  return "";
}

}  // namespace

ImageHandle loadImage(const std::string& path, std::string* why) {
  const auto fail = [&](const std::string& reason) {
    if (why != nullptr) *why = reason;
    return InvalidImage;
  };
  detail::KitState& s = detail::state();
  if (!s.open) return fail("the kit is not open");
  SDL_RWops* file = detail::openRegularFile(path);
  if (file == nullptr) return fail(SDL_GetError());
  // The size the header claims is checked before the decoder reserves room for it.
  unsigned char header[PngHeaderLength];
  const bool headerRead = SDL_RWread(file, header, sizeof header, 1) == 1;
  const std::string refusal = headerRead ? pngHeaderRefusal(header) : "it is no PNG image";
  if (!refusal.empty() || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(file);
    return fail(refusal.empty() ? std::string(SDL_GetError()) : refusal);
  }
  SurfacePtr loaded(IMG_Load_RW(file, 1));
  if (!loaded) return fail(IMG_GetError());
  // One layout for every image: 8-bit straight alpha, so stretching and blending are uniform.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return fail(SDL_GetError());
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_BLEND);
  s.images.push_back(detail::Image{std::move(converted), nullptr});
  return static_cast<ImageHandle>(s.images.size() - 1);
}

void drawImage(int x1, int y1, int x2, int y2, ImageHandle handle) {
  drawFaintImage(x1, y1, x2, y2, handle, 255);
}

// The opacity is set on the image for this one blit and put back, so plain drawing is unchanged.
void drawFaintImage(int x1, int y1, int x2, int y2, ImageHandle handle, int alpha) {
  detail::Image* image = imageOf(handle);
  if (image == nullptr || x2 <= x1 || y2 <= y1) return;
  using detail::scaled;
  SDL_Rect target{scaled(x1), scaled(y1), scaled(x2 - x1), scaled(y2 - y1)};
  SDL_Surface* source = atSize(*image, target.w, target.h);
  SDL_SetSurfaceAlphaMod(source, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
  if (source->w == target.w && source->h == target.h) {
    SDL_BlitSurface(source, nullptr, detail::backBuffer(), &target);
  } else {
    SDL_BlitScaled(source, nullptr, detail::backBuffer(), &target);
  }
  SDL_SetSurfaceAlphaMod(source, 255);
}

}  // namespace kit
