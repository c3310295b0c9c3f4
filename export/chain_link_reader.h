#pragma once
// Reading a chain link back: the 78 cell digits buildChainLink writes, top row first.

#include <string>
#include <string_view>

#include "field/field.h"

// A field read from a chain link, or why the text is not one.
struct ChainLinkContents {
  Field field;        // ojama are written as empty cells, so none come back
  std::string error;  // empty when the text is a chain link
};

// Reads a whole chain link (everything up to its "??" is passed over) or its 78 digits alone.
// Refuses another length, a digit that is no cell, and a piece floating above an empty cell.
ChainLinkContents readChainLink(std::string_view link);
