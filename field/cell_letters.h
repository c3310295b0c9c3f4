#pragma once
// The letters cells are typed with, in fields, pairs and chain colours alike: '.' empty, R G B Y
// the colours, O ojama.

#include <optional>

#include "field/field.h"

// The colour of a colour letter (R G B Y); nothing for any other character.
std::optional<CellCode> colorOfLetter(char letter);

// The cell of a field letter ('.', R G B Y, O); nothing for any other character.
std::optional<CellCode> cellOfLetter(char letter);
