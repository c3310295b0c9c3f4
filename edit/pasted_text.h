#pragma once
// Reading what the maker pastes: a puzzle link (whole or its body), a chain link (whole or its
// 78 digits), or a field of 78 letters. Anything else gets one message saying what was expected.

#include <string>
#include <string_view>

#include "edit/edited_puzzle.h"
#include "field/field.h"

enum class PastedKind { Nothing, Puzzle, ChainField };

struct PastedText {
  PastedKind kind = PastedKind::Nothing;
  EditedPuzzle puzzle;  // for a puzzle link: its field, pairs and the goal of its closing digit
  Field field;          // for a chain link or a field text
  std::string error;    // for Nothing: why the text was refused, one sentence
};

// What the text holds, spaces and line breaks around it ignored. A text with '_' is read as a
// puzzle link, one with "??" or of digits only as a chain link, one of 78 characters as a field.
PastedText readPastedText(std::string_view text);

// The message for a text that is none of the three.
inline constexpr const char* PasteExpectation =
    "expected a puzzle link (or the text after its '?'), a chain link (or its 78 digits) or a "
    "field of 78 letters";
