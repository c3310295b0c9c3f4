// The chain link's digits read back as the cells they were written for, and no other character
// reads as a cell.

#include "export/chain_link_digits.h"

#include <gtest/gtest.h>

#include <string>

#include "export/chain_link_reader.h"
#include "export/links.h"
#include "tests/support/field_picture.h"

namespace {

TEST(ChainLinkDigits, ReadBackTheFieldTheyWrote) {
  const Field field = picture({"Y.....", "BG..Y.", "RRGBYR"});
  const ChainLinkContents read = readChainLink(buildChainLink(field));
  EXPECT_EQ(read.error, "");
  EXPECT_TRUE(sameField(field, read.field));
}

TEST(ChainLinkDigits, NameEachCellOnceAndNothingElse) {
  std::string digitsRead;
  for (int character = 0; character < 256; ++character) {
    const char digit = static_cast<char>(character);
    const CellCode cell = chainLinkCell(digit);
    if (cell == Wall) continue;
    digitsRead += digit;
    EXPECT_EQ(chainLinkDigit(cell), digit) << "cell " << cell;
  }
  EXPECT_EQ(digitsRead, "04567");
}

}  // namespace
