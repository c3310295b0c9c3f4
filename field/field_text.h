#pragma once
// Fields as text: one letter per cell, '.' empty, R G B Y the colours, O ojama.

#include <string>
#include <string_view>
#include <vector>

#include "field/field.h"

// A parsed field, or the reason the text is not one.
struct FieldTextResult {
  Field field;
  std::string error;  // empty on success
};

// The letter of a cell ('.', 'R', 'G', 'B', 'Y', 'O'); '?' for a code with no letter.
char cellLetter(CellCode code);

// The field as 78 letters: rows 13 down to 1, within a row columns 1 to 6.
std::string fieldText(const Field& field);

// Reads 78 letters (rows 13 down to 1, columns 1 to 6 within a row). Refuses a wrong length
// (counted in UTF-8 characters), an unknown letter or a piece floating above an empty cell.
FieldTextResult parseFieldText(std::string_view text);

// Builds a field from a picture, top row first, one string of 6 letters per row; fewer than 13
// rows fill the bottom rows. Refuses what parseFieldText refuses, except floating pieces.
FieldTextResult parseFieldPicture(const std::vector<std::string_view>& rows);
