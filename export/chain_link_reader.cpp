#include "export/chain_link_reader.h"

#include "export/chain_link_digits.h"

namespace {

constexpr std::string_view digitsStart = "??";

ChainLinkContents refusedChainLink(std::string reason) {
  ChainLinkContents contents;
  contents.error = std::move(reason);
  return contents;
}

}  // namespace

ChainLinkContents readChainLink(std::string_view link) {
  std::string_view digits = link;
  if (const std::size_t mark = digits.rfind(digitsStart); mark != std::string_view::npos) {
    digits = digits.substr(mark + digitsStart.size());
  }
  if (digits.size() != static_cast<std::size_t>(FieldCells)) {
    return refusedChainLink("a chain link ends in 78 cell digits, not " +
                            std::to_string(digits.size()));
  }
  ChainLinkContents contents;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const CellCode cell = chainLinkCell(digits[i]);
    // The first digit that is not a cell stops the reading.
    if (cell == Wall) return refusedChainLink("a chain link's cells are the digits 0 4 5 6 7");
    // Digit 0 lands in column 1 of row FieldRows, and digit FieldColumns starts the row below, so
    // the digits run top row first, left to right.
    contents.field.at(static_cast<int>(i) % FieldColumns + 1,
                      FieldRows - static_cast<int>(i) / FieldColumns) = cell;
  }
  if (!isSettled(contents.field)) {
    return refusedChainLink("a piece of the chain link floats above an empty cell");
  }
  return contents;
}
