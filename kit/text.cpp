// Drawing UTF-8 text onto the back buffer in the kit's font.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/state.h"

namespace kit {

bool textAvailable() {
  const detail::KitState& s = detail::state();
  return s.open && s.font != nullptr;
}

// Copies the view to get the NUL-terminated string SDL_ttf needs; draws nothing when the kit is
// closed, has no font, or the text is empty.
void drawText(int x, int y, std::string_view text, Color color) {
  detail::KitState& s = detail::state();
  if (!s.open || !s.font || text.empty()) return;
  const std::string terminated(text);
  const SDL_Color ink{static_cast<Uint8>((color >> 16) & 0xFF),
                      static_cast<Uint8>((color >> 8) & 0xFF), static_cast<Uint8>(color & 0xFF),
                      0xFF};
  // On a canvas at a larger scale the text is set in a font as much larger, then put back.
  if (s.scale != 1) TTF_SetFontSize(s.font.get(), detail::FontSize * s.scale);
  detail::SurfacePtr rendered(TTF_RenderUTF8_Blended(s.font.get(), terminated.c_str(), ink));
  // Putting the size back at once keeps textWidth and later text at FontSize; at scale 2 only this
  // one render is set at 32 pixels.
  if (s.scale != 1) TTF_SetFontSize(s.font.get(), detail::FontSize);
  if (!rendered) return;
  SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect where{detail::scaled(x), detail::scaled(y), rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, detail::backBuffer(), &where);
  if (hooks().textDrawn) {
    // Reported in drawing units at the unscaled position: a render 64 pixels wide at scale 2 is
    // told as 32 wide.
    hooks().textDrawn(text, x, y, rendered->w / s.scale, rendered->h / s.scale);
  }
}

int textWidth(std::string_view text) {
  detail::KitState& s = detail::state();
  if (!s.open || !s.font || text.empty()) return 0;
  const std::string terminated(text);
  int width = 0;
  // Measured at FontSize, so the width is in drawing units at any canvas scale; 0 when measuring
  // fails.
  if (TTF_SizeUTF8(s.font.get(), terminated.c_str(), &width, nullptr) != 0) return 0;
  return width;
}

void drawFormattedText(int x, int y, Color color, const char* format, ...) {
  if (format == nullptr) return;
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // The measuring pass uses up its argument list, so a copy feeds the writing pass; "%d pts" with
  // 120 measures 7 and gets an 8-byte buffer, and an empty or failed result draws nothing.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    drawText(x, y, std::string_view(buffer.data(), static_cast<std::size_t>(length)), color);
  }
  va_end(again);
}

}  // namespace kit
