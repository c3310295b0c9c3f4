#pragma once
// Fields for tests, drawn as pictures: top row first, one string of 6 letters per row, the last
// string is row 1. '.' empty, R G B Y the colours, O ojama.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "field/field_text.h"

inline Field picture(const std::vector<std::string_view>& rows) {
  const FieldTextResult parsed = parseFieldPicture(rows);
  EXPECT_EQ(parsed.error, "") << "bad test picture";
  return parsed.field;
}

// Names the first cell where two fields differ, or says they are the same.
inline testing::AssertionResult sameField(const Field& expected, const Field& actual) {
  for (int row = FieldRows; row >= 1; --row) {
    for (int column = 1; column <= FieldColumns; ++column) {
      if (expected.cellAt(column, row) != actual.cellAt(column, row)) {
        return testing::AssertionFailure()
               << "column " << column << ", row " << row << ": expected '"
               << cellLetter(expected.cellAt(column, row)) << "', actual '"
               << cellLetter(actual.cellAt(column, row)) << "'\n  expected " << fieldText(expected)
               << "\n  actual   " << fieldText(actual);
      }
    }
  }
  return testing::AssertionSuccess();
}
