/*
 * Parses decimal numbers the user typed, within given bounds, and builds the message that refuses
 * one.
 */
#include "text/plain_number.h"

std::optional<std::int64_t> plainDecimal(std::string_view text, std::int64_t least,
                                         std::int64_t most) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::int64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    const int next = digit - '0';
    // With most 255, value 25 and next digit 6, (255 - 6) / 10 is 24, so 25 is refused, because
    // 256 would be past the bound.
    if (value > (most - next) / 10) return std::nullopt;  // past `most`, before any overflow
    value = value * 10 + next;
  }
  if (value < least || value > most) return std::nullopt;
  return value;
}

std::string plainDecimalRefusal(std::string_view option, std::int64_t least, std::int64_t most,
                                std::string_view text) {
  return std::string(option) + " must be a plain decimal number from " + std::to_string(least) +
         " to " + std::to_string(most) + ", not '" + std::string(text) + "'";
}
