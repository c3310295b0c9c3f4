// Off-screen pictures: a surface of their own that the drawing functions draw onto while a
// DrawingOnto lives, at the picture's scale, and their PNG writing.

#include <SDL.h>
#include <SDL_image.h>

#include "kit/kit.h"
#include "kit/state.h"

namespace kit {

struct Canvas::Pixels {
  detail::SurfacePtr surface;
};

namespace {

// The largest side in pixels a picture may have; beyond it the pixels are not made.
constexpr int LargestSide = 16384;

}  // namespace

Canvas::Canvas(int width, int height, int scale)
    : pixels_(std::make_unique<Pixels>()), scale_(scale < 1 ? 1 : scale) {
  if (!detail::state().open || width <= 0 || height <= 0) return;
  if (width > LargestSide / scale_ || height > LargestSide / scale_) return;
  pixels_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width * scale_, height * scale_, 32,
                                                        SDL_PIXELFORMAT_RGB888));
  if (pixels_->surface) SDL_FillRect(pixels_->surface.get(), nullptr, 0);
}

Canvas::~Canvas() = default;

bool Canvas::valid() const {
  return pixels_->surface != nullptr;
}

int Canvas::pixelWidth() const {
  return valid() ? pixels_->surface->w : 0;
}

int Canvas::pixelHeight() const {
  return valid() ? pixels_->surface->h : 0;
}

Color Canvas::pixelAt(int x, int y) const {
  return detail::pixelOf(pixels_->surface.get(), x, y);
}

FileWriter Canvas::pngWriter() const {
  return [this](const std::string& temporary, std::string& error) {
    if (!valid()) {
      error = "the picture could not be made";
      return false;
    }
    if (IMG_SavePNG(pixels_->surface.get(), temporary.c_str()) != 0) {
      error = IMG_GetError();
      return false;
    }
    return true;
  };
}

DrawingOnto::DrawingOnto(Canvas& canvas)
    : previousTarget_(detail::state().target),
      previousScale_(detail::state().scale),
      previousOntoCanvas_(detail::state().drawingOntoCanvas) {
  detail::KitState& s = detail::state();
  // An invalid canvas takes the drawing too, and keeps none of it (the target is null then).
  s.target = canvas.pixels_->surface.get();
  s.drawingOntoCanvas = true;
  s.scale = canvas.scale();
}

DrawingOnto::~DrawingOnto() {
  detail::KitState& s = detail::state();
  s.target = static_cast<SDL_Surface*>(previousTarget_);
  s.scale = previousScale_;
  s.drawingOntoCanvas = previousOntoCanvas_;
}

}  // namespace kit
