// The letters cells are typed with: each reads as the cell it writes, and only the four colours
// are colour letters.

#include "field/cell_letters.h"

#include <gtest/gtest.h>

#include "field/field_text.h"

namespace {

TEST(CellLetters, EachCellReadsAsTheLetterItIsWrittenWith) {
  for (const CellCode code : {Empty, Red, Green, Blue, Yellow, Ojama}) {
    EXPECT_EQ(cellOfLetter(cellLetter(code)), code) << cellLetter(code);
  }
  for (const char other : {'r', 'o', 'X', '?', ' ', '0', '\0'}) {
    EXPECT_EQ(cellOfLetter(other), std::nullopt) << other;
  }
}

TEST(CellLetters, OnlyTheFourColoursAreColourLetters) {
  EXPECT_EQ(colorOfLetter('R'), Red);
  EXPECT_EQ(colorOfLetter('G'), Green);
  EXPECT_EQ(colorOfLetter('B'), Blue);
  EXPECT_EQ(colorOfLetter('Y'), Yellow);
  for (const char other : {'.', 'O', 'r', 'y', 'X'}) {
    EXPECT_EQ(colorOfLetter(other), std::nullopt) << other;
  }
}

}  // namespace
