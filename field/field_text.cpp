#include "field/field_text.h"

#include <cstdio>
#include <optional>

#include "field/cell_letters.h"

namespace {

// The length of the UTF-8 sequence that starts at `text[at]`: 2 to 4 for a whole multi-byte
// character, else 1 (a plain byte, or a byte that starts no whole sequence).
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 1;
  if (length == 1 || at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// The text cut into characters, as the user typed them: UTF-8 sequences whole, other bytes one
// by one.
std::vector<std::string_view> charactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

// A character as a message shows it: as it stands when it can be read, else (a control
// character, a byte that is no character) as \xNN for each byte, so the message keeps one line.
std::string shownCharacter(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  const auto second = character.size() > 1 ? static_cast<unsigned char>(character[1]) : 0;
  const bool control = first < 0x20 || first == 0x7F || (first == 0xC2 && second < 0xA0);
  const bool broken = character.size() == 1 && first >= 0x80;
  if (!control && !broken) return std::string(character);
  std::string shown;
  for (const char byte : character) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(byte));
    shown += escaped;
  }
  return shown;
}

}  // namespace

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
    const std::vector<std::string_view> cells = charactersOf(rows[i]);
    const int row = topRow - i;
    if (cells.size() != static_cast<size_t>(FieldColumns)) {
      result.error =
          "row " + std::to_string(row) + " has " + std::to_string(cells.size()) + " cells, not 6";
      return result;
    }
    for (int column = 1; column <= FieldColumns; ++column) {
      const std::string_view letter = cells[column - 1];
      const std::optional<CellCode> cell =
          letter.size() == 1 ? cellOfLetter(letter[0]) : std::nullopt;
      if (!cell) {
        result.error = "unknown cell letter '" + shownCharacter(letter) + "' in row " +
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
  const std::vector<std::string_view> cells = charactersOf(text);
  if (cells.size() != static_cast<size_t>(FieldCells)) {
    result.error = "a field text has 78 cells, not " + std::to_string(cells.size());
    return result;
  }
  // Each row from its first character to the end of its sixth.
  std::vector<std::string_view> rows;
  for (int i = 0; i < FieldRows; ++i) {
    const std::string_view first = cells[i * FieldColumns];
    const std::string_view last = cells[i * FieldColumns + FieldColumns - 1];
    rows.emplace_back(first.data(), static_cast<size_t>(last.data() + last.size() - first.data()));
  }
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
