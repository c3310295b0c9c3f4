// The clipboard, which only a window's video subsystem can reach.

#include <SDL.h>

#include "kit/kit.h"
#include "kit/state.h"

namespace kit {

bool copyToClipboard(const std::string& text) {
  if (hooks().copyToClipboard) return hooks().copyToClipboard(text);
  const detail::KitState& s = detail::state();
  if (!s.open || !s.window) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

// SDL hands the text over in a block of its own, freed here whatever it holds.
std::string clipboardText() {
  if (hooks().clipboardText) return hooks().clipboardText();
  const detail::KitState& s = detail::state();
  if (!s.open || !s.window) return "";
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return "";
  std::string copied(text);
  SDL_free(text);
  return copied;
}

}  // namespace kit
