#include "export/puzzle_link_reader.h"

#include <optional>
#include <string>

#include "export/link_alphabet.h"
#include "export/links.h"

namespace {

constexpr std::string_view pairsEnd = "__u0";
constexpr std::size_t FieldCodeLength = FieldRows * FieldColumns / 2;  // a character per two cells
constexpr std::size_t MostLinkPairs = FieldCells / 2;                  // pieces to fill the field

std::optional<int> alphabetIndex(char character) {
  const std::size_t at = LinkAlphabet.find(character);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

// The field code, its leading '0's (empty rows at the top) put back; false when a character is
// not two cells of empty or a colour.
bool readField(std::string_view code, Field& field) {
  const std::string padded = std::string(FieldCodeLength - code.size(), '0') + std::string(code);
  for (std::size_t i = 0; i < FieldCodeLength; ++i) {
    const std::optional<int> index = alphabetIndex(padded[i]);
    if (!index || *index / 8 > Yellow || *index % 8 > Yellow) return false;
    const int row = FieldRows - static_cast<int>(i) / 3;
    const int column = 1 + 2 * (static_cast<int>(i) % 3);
    field.at(column, row) = *index / 8;
    field.at(column + 1, row) = *index % 8;
  }
  return true;
}

// One pair's two characters; nothing when they are no pair of colours. The first character is
// 2 * (first colour - red) + 12 * (second colour - red), so it stays below 48.
std::optional<PairColors> readPair(std::string_view code) {
  constexpr int Colors = Yellow - Red + 1;
  const std::optional<int> index = alphabetIndex(code[0]);
  if (!index || code[1] != '1' || *index % 2 != 0 || *index % 12 >= 2 * Colors ||
      *index / 12 >= Colors) {
    return std::nullopt;
  }
  return PairColors{Red + *index % 12 / 2, Red + *index / 12};
}

// How often `part` stands in the text.
std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++found;
  }
  return found;
}

PuzzleLinkContents refusedPuzzleLink(std::string reason) {
  PuzzleLinkContents contents;
  contents.error = std::move(reason);
  return contents;
}

}  // namespace

PuzzleLinkContents readPuzzleLink(std::string_view link) {
  // Two links given together would otherwise be read as one with a garbled middle.
  if (const std::size_t links = occurrences(link, pairsEnd); links > 1) {
    return refusedPuzzleLink("the text holds " + std::to_string(links) +
                             " puzzle links; give one at a time");
  }
  if (link.find_first_of(" \t\r\n") != std::string_view::npos) {
    return refusedPuzzleLink("a puzzle link holds no spaces or line breaks");
  }
  // The closing character of goal 15 is itself a '?': a mark is never the last character.
  std::string_view body = link;
  if (const std::size_t mark = body.find('?'); mark + 1 < body.size()) {
    body = body.substr(mark + 1);
  }
  const std::size_t fieldEnd = body.find('_');
  const std::size_t pairsStop = body.rfind(pairsEnd);
  if (fieldEnd == std::string_view::npos || pairsStop == std::string_view::npos ||
      pairsStop < fieldEnd + 1 || pairsStop + pairsEnd.size() + 1 != body.size()) {
    return refusedPuzzleLink("not a puzzle link: expected FIELD_PAIRS__u0 and a closing digit");
  }
  PuzzleLinkContents contents;
  const std::string_view fieldCode = body.substr(0, fieldEnd);
  if (fieldCode.size() > FieldCodeLength || !readField(fieldCode, contents.field)) {
    return refusedPuzzleLink(
        "the field code of the puzzle link is not one of a 6 x 13 field of colours");
  }
  const std::string_view pairCodes = body.substr(fieldEnd + 1, pairsStop - fieldEnd - 1);
  if (pairCodes.size() % 2 != 0)
    return refusedPuzzleLink("the pairs of the puzzle link are cut short");
  // More pairs would make a closing digit past any character a link can end with.
  if (pairCodes.size() / 2 > MostLinkPairs) {
    return refusedPuzzleLink("the puzzle link holds more than " + std::to_string(MostLinkPairs) +
                             " pairs, more pieces than the field has cells");
  }
  for (std::size_t at = 0; at < pairCodes.size(); at += 2) {
    const std::optional<PairColors> pair = readPair(pairCodes.substr(at, 2));
    if (!pair)
      return refusedPuzzleLink("the puzzle link holds a pair code that is no pair of colours");
    contents.pairs.push_back(*pair);
  }
  // A chain of the goal's length needs four pieces a step among those of the field and pairs.
  const char digit = body.back();
  const int goal = digit - '0';
  if (goal < 1 ||
      goal > closingDigitGoal(contents.field, static_cast<int>(contents.pairs.size()))) {
    return refusedPuzzleLink(
        "the closing digit of the puzzle link asks for no chain length there can be");
  }
  contents.goal = goal;
  return contents;
}
