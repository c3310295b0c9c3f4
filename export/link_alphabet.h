#pragma once
// The 62 characters a puzzle link codes with: a character stands for its place in this list.

#include <string_view>

inline constexpr std::string_view LinkAlphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
