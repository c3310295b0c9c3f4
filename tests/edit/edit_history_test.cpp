// The history of the desk's edits: undo goes back one edit at a time, redo forward again, and an
// edit after an undo drops what was undone.

#include "edit/edit_history.h"

#include <gtest/gtest.h>

#include "edit/edited_field.h"

namespace {

// The contents after painting a red at the bottom of `column` of the chain field.
DeskContents withRedIn(DeskContents contents, int column) {
  paintCell(contents.chainField, column, 1, Red);
  return contents;
}

TEST(EditHistory, UndoAndRedoWalkTheEditsInOrder) {
  const DeskContents start;
  const DeskContents one = withRedIn(start, 1);
  DeskContents two = one;
  ASSERT_TRUE(addPair(two.puzzle));
  EditHistory history(start);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo());
  ASSERT_TRUE(history.record(one));
  ASSERT_TRUE(history.record(two));
  EXPECT_EQ(history.current(), two);
  EXPECT_FALSE(history.redo()) << "nothing undone yet";
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(history.current(), one);
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(history.current(), start);
  EXPECT_FALSE(history.undo());
  ASSERT_TRUE(history.redo());
  ASSERT_TRUE(history.redo());
  EXPECT_EQ(history.current(), two);
  EXPECT_FALSE(history.redo());
}

TEST(EditHistory, AnEditAfterAnUndoDropsTheEditsUndone) {
  const DeskContents start;
  EditHistory history(start);
  ASSERT_TRUE(history.record(withRedIn(start, 1)));
  ASSERT_TRUE(history.record(withRedIn(withRedIn(start, 1), 2)));
  ASSERT_TRUE(history.undo());
  const DeskContents other = withRedIn(withRedIn(start, 1), 6);
  ASSERT_TRUE(history.record(other));
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.current(), other);
  ASSERT_TRUE(history.undo());
  EXPECT_EQ(history.current(), withRedIn(start, 1));
}

TEST(EditHistory, AnEditThatChangesNothingIsNotRecorded) {
  const DeskContents start = withRedIn(DeskContents{}, 3);
  EditHistory history(start);
  EXPECT_FALSE(history.record(start));
  EXPECT_FALSE(history.canUndo());
}

}  // namespace
