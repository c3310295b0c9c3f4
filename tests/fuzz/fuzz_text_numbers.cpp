// Numbers and shown text. A plain decimal number that is read writes back as the very digits
// read, and the reader agrees with a plain twin that compares digit strings, for the ranges the
// program asks for. Shown text is one line of valid UTF-8 without control bytes, and showing it
// again changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "text/plain_number.h"
#include "text/shown_text.h"

namespace {

struct Range {
  std::int64_t least;
  std::int64_t most;
};

// The seed, the extra pieces, an answer count, a chain length, and edges.
constexpr std::array<Range, 8> Ranges{{{0, UINT32_MAX},
                                       {0, 78},
                                       {0, INT64_MAX},
                                       {1, 19},
                                       {0, 0},
                                       {7, 7},
                                       {10, 99},
                                       {INT64_MAX - 1, INT64_MAX}}};

// True when `a` is a smaller number than `b`, both plain digit strings without leading zero.
bool digitsBelow(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The plain twin: text of decimal digits without a leading zero (but "0"), from least to most.
bool twinAccepts(std::string_view text, Range range) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const std::string digits(text);
  return !digitsBelow(digits, std::to_string(range.least)) &&
         !digitsBelow(std::to_string(range.most), digits);
}

// True when the text is valid UTF-8 without a byte below 0x20 or 0x7F.
bool oneSafeLine(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    if (lead < 0x20 || lead == 0x7F) return false;
    if (lead < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return false;
    std::uint32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<std::uint8_t>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    const std::uint32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  for (const Range range : Ranges) {
    const std::optional<std::int64_t> value = plainDecimal(input, range.least, range.most);
    fuzzCheck(value.has_value() == twinAccepts(input, range),
              "the number reader and its plain twin disagree", input);
    if (!value) continue;
    fuzzCheck(std::to_string(*value) == input, "the number is written as other digits", input);
  }
  const std::string shown = shownText(input);
  fuzzCheck(oneSafeLine(shown), "shown text is not one line of valid UTF-8", input);
  fuzzCheck(shownText(shown) == shown, "showing shown text again changes it", input);
  return 0;
}
