#pragma once
// Text from the user made safe to show inside a one-line message.

#include <string>
#include <string_view>

// The text as one line of valid UTF-8: a newline as \n, other control bytes and bytes that are
// not part of a valid UTF-8 character as \xNN, every valid character (non-ASCII too) whole.
std::string shownText(std::string_view text);

// The first character of non-empty text: a whole valid UTF-8 character, or else its first byte.
std::string_view firstCharacter(std::string_view text);
