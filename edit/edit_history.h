#pragma once
// What the maker's desk holds (the puzzle and the chain field being edited) and the history of
// every edit to it, for undo and redo.

#include <cstddef>
#include <vector>

#include "edit/edited_puzzle.h"
#include "field/field.h"

// Everything on the desk: the puzzle and the chain field, each as last edited.
struct DeskContents {
  EditedPuzzle puzzle;
  Field chainField;
  bool operator==(const DeskContents&) const = default;
};

// The desk's contents after each edit, the present one among them. An edit after an undo drops
// the edits that were undone.
class EditHistory {
 public:
  EditHistory() : states_(1) {}
  explicit EditHistory(DeskContents start) : states_{start} {}

  const DeskContents& current() const { return states_[at_]; }

  // Records `next` as the contents after an edit; false (nothing recorded) when it equals the
  // present contents.
  bool record(const DeskContents& next);

  // Back to the contents before the last edit / forward to the one undone last; false when there
  // is none.
  bool undo();
  bool redo();

  bool canUndo() const { return at_ > 0; }
  bool canRedo() const { return at_ + 1 < states_.size(); }

 private:
  std::vector<DeskContents> states_;
  std::size_t at_ = 0;
};
