// Off-screen pictures: a surface of their own that the drawing functions draw onto while a
// DrawingOnto lives, at the picture's scale, and their PNG encoding into memory (the file is
// written by whoever keeps it).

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

// A stream that grows a string as it is written, for the PNG encoder.
struct GrowingBytes {
  std::string* bytes;
  Sint64 position;
};

GrowingBytes& growingOf(SDL_RWops* stream) {
  return *static_cast<GrowingBytes*>(stream->hidden.unknown.data1);
}

Sint64 growingSize(SDL_RWops* stream) {
  return static_cast<Sint64>(growingOf(stream).bytes->size());
}

Sint64 growingSeek(SDL_RWops* stream, Sint64 offset, int whence) {
  GrowingBytes& growing = growingOf(stream);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? growing.position
                                              : growingSize(stream);
  if (base + offset < 0) return SDL_SetError("seek before the start");
  growing.position = base + offset;
  return growing.position;
}

size_t growingRead(SDL_RWops*, void*, size_t, size_t) {
  SDL_SetError("the PNG stream is written only");
  return 0;
}

size_t growingWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  GrowingBytes& growing = growingOf(stream);
  const std::size_t length = size * count;
  const auto at = static_cast<std::size_t>(growing.position);
  if (growing.bytes->size() < at + length) growing.bytes->resize(at + length);
  growing.bytes->replace(at, length, static_cast<const char*>(data), length);
  growing.position += static_cast<Sint64>(length);
  return count;
}

int growingClose(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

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

bool Canvas::encodePng(std::string& bytes, std::string& error) const {
  if (!valid()) {
    error = "the picture could not be made";
    return false;
  }
  bytes.clear();
  GrowingBytes growing{&bytes, 0};
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) {
    error = SDL_GetError();
    return false;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &growing;
  stream->size = growingSize;
  stream->seek = growingSeek;
  stream->read = growingRead;
  stream->write = growingWrite;
  stream->close = growingClose;
  if (IMG_SavePNG_RW(pixels_->surface.get(), stream, 1) != 0) {
    error = std::string("cannot encode the picture: ") + IMG_GetError();
    bytes.clear();
    return false;
  }
  return true;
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
