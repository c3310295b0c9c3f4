#include "field/field_text.h"

#include <optional>

#include "field/cell_letters.h"

char cellLetter(CellCode code) {
  switch (code) {
    case Empty:
      return '.';
    case Red:
      return 'R';
    case Green:
      return 'G';
    case Blue:
      return 'B';
    case Yellow:
      return 'Y';
    case Ojama:
      return 'O';
    default:
      return '?';
  }
}

std::string fieldText(const Field& field) {
  std::string text;
  text.reserve(FieldCells);
  for (int row = FieldRows; row >= 1; --row) {
    for (int column = 1; column <= FieldColumns; ++column)
      text += cellLetter(field.cellAt(column, row));
  }
  return text;
}

FieldTextResult parseFieldPicture(const std::vector<std::string_view>& rows) {
  FieldTextResult result;
  if (rows.size() > static_cast<size_t>(FieldRows)) {
    result.error = "a field has at most 13 rows, not " + std::to_string(rows.size());
    return result;
  }
  const int topRow = static_cast<int>(rows.size());
  for (int i = 0; i < topRow; ++i) {
    const std::string_view line = rows[i];
    const int row = topRow - i;
    if (line.size() != static_cast<size_t>(FieldColumns)) {
      result.error =
          "row " + std::to_string(row) + " has " + std::to_string(line.size()) + " cells, not 6";
      return result;
    }
    for (int column = 1; column <= FieldColumns; ++column) {
      const char letter = line[column - 1];
      const std::optional<CellCode> cell = cellOfLetter(letter);
      if (!cell) {
        result.error = std::string("unknown cell letter '") + letter + "' in row " +
                       std::to_string(row) + ", column " + std::to_string(column) +
                       " (use . R G B Y O)";
        return result;
      }
      result.field.at(column, row) = *cell;
    }
  }
  return result;
}

FieldTextResult parseFieldText(std::string_view text) {
  FieldTextResult result;
  if (text.size() != static_cast<size_t>(FieldCells)) {
    result.error = "a field text has 78 cells, not " + std::to_string(text.size());
    return result;
  }
  std::vector<std::string_view> rows;
  for (int i = 0; i < FieldRows; ++i) rows.push_back(text.substr(i * FieldColumns, FieldColumns));
  result = parseFieldPicture(rows);
  if (!result.error.empty()) return result;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row < FieldRows; ++row) {
      if (result.field.cellAt(column, row) == Empty &&
          result.field.cellAt(column, row + 1) != Empty) {
        result.error = "the piece in column " + std::to_string(column) + ", row " +
                       std::to_string(row + 1) + " floats above an empty cell";
        return result;
      }
    }
  }
  return result;
}
