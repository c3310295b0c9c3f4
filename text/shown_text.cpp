#include "text/shown_text.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 character that starts the text, or 0 when it starts with a
// byte that begins none: a stray continuation byte, an overlong form, a surrogate, a code point
// above U+10FFFF, or a character cut short.
std::size_t validCharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t lowest = 0;  // the least code point that needs this many bytes
  std::uint32_t point = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, lowest = 0x80, point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, lowest = 0x800, point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, lowest = 0x10000, point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  if (point < lowest || point > 0x10FFFF || surrogate) return 0;
  return length;
}

void appendByteEscape(std::string& shown, std::uint8_t value) {
  constexpr char hex[] = "0123456789ABCDEF";
  shown += "\\x";
  shown += hex[value >> 4];
  shown += hex[value & 0x0F];
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const std::size_t length = validCharacterLength(text);
    const auto first = static_cast<std::uint8_t>(text[0]);
    if (first == '\n') {
      shown += "\\n";
    } else if (length == 0 || first < 0x20 || first == 0x7F) {
      appendByteEscape(shown, first);
    } else {
      shown += text.substr(0, length);
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return shown;
}

std::string_view firstCharacter(std::string_view text) {
  if (text.empty()) return text;
  const std::size_t length = validCharacterLength(text);
  return text.substr(0, length == 0 ? 1 : length);
}
