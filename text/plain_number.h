#pragma once
// Numbers the user types, in the window's arguments and on the command line alike: plain
// decimal only, so that the same seed means the same in both.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of text made only of decimal digits, without sign, prefix or leading zero ("0"
// itself is fine), when it lies from `least` to `most`; nothing otherwise.
std::optional<std::int64_t> plainDecimal(std::string_view text, std::int64_t least,
                                         std::int64_t most);

// The line that refuses `text` for the option: "<option> must be a plain decimal number from
// <least> to <most>, not '<text>'", the text as typed (to be shown through shownText).
std::string plainDecimalRefusal(std::string_view option, std::int64_t least, std::int64_t most,
                                std::string_view text);
