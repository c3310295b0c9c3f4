/*
 * Keeps a list of desk states with an index to the present one; undo and redo only move that
 * index.
 */
#include "edit/edit_history.h"

bool EditHistory::record(const DeskContents& next) {
  if (next == current()) return false;
  // Drops every state after the present one before appending.
  states_.resize(at_ + 1);
  states_.push_back(next);
  ++at_;
  return true;
}

bool EditHistory::undo() {
  if (!canUndo()) return false;
  --at_;
  return true;
}

bool EditHistory::redo() {
  if (!canRedo()) return false;
  ++at_;
  return true;
}
