#pragma once
// Numbers on the command line: plain decimal only.

#include <cstdint>
#include <optional>
#include <string_view>

// The value of text made only of decimal digits, without sign, prefix or leading zero ("0"
// itself is fine), when it lies from `least` to `most`; nothing otherwise.
std::optional<std::int64_t> plainDecimal(std::string_view text, std::int64_t least,
                                         std::int64_t most);
