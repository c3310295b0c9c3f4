// Loading PNG images into the kit's image table and drawing them stretched with transparency.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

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

}  // namespace

ImageHandle loadImage(const std::string& path) {
  detail::KitState& s = detail::state();
  if (!s.open) return InvalidImage;
  SDL_RWops* file = detail::openRegularFile(path);
  if (file == nullptr) return InvalidImage;
  SurfacePtr loaded(IMG_Load_RW(file, 1));
  if (!loaded) return InvalidImage;
  // One layout for every image: 8-bit straight alpha, so stretching and blending are uniform.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return InvalidImage;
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
