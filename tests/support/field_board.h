#pragma once
// The bit-mask form of a settled test field.

#include <gtest/gtest.h>

#include "field/bitboard.h"
#include "field/field.h"

// The field as a Bitboard; a field that has none (unsettled, or a code without a mask) fails
// the test that asked.
inline Bitboard boardOf(const Field& field) {
  Bitboard board;
  EXPECT_TRUE(toBitboard(field, board));
  return board;
}
