/*
 * Formats the pieces of the result lines and the no-puzzle console reason. A puzzle line is the
 * field text, the pairs, the placements as column:rotation, and the link body, separated by
 * spaces. Lists are joined with commas, and an empty list is written as "-" so each line keeps its
 * number of columns.
 */
#include "cli/output.h"

#include <vector>

#include "export/links.h"
#include "field/field_text.h"
#include "field/pair_text.h"

namespace {

// A placement as the result lines write it, column:rotation.
std::string placementText(PairPlacement placement) {
  return std::to_string(placement.column) + ":" + std::to_string(placement.rotation);
}

std::string joined(const std::vector<std::string>& items) {
  // "-" stands in place of an empty list so a space-separated line never has an empty column.
  if (items.empty()) return "-";
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

}  // namespace

std::string puzzleLine(const Puzzle& puzzle) {
  std::vector<std::string> pairs;
  std::vector<PairPlacement> placements;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    pairs.push_back(pairText(puzzle.pairToPlay(i)));
    placements.push_back(puzzle.placementToPlay(i));
  }
  // For a two-pair puzzle this reads: field text, then "RG,BY", then something like "3:0,1:2",
  // then the link body.
  return fieldText(puzzle.field) + " " + joined(pairs) + " " + placementsText(placements) + " " +
         puzzleLinkBody(puzzle);
}

std::string extraPiecesText(int extraPieces) {
  return "extra " + std::to_string(extraPieces);
}

std::string placementsText(std::span<const PairPlacement> placements) {
  std::vector<std::string> items;
  for (const PairPlacement placement : placements) items.push_back(placementText(placement));
  return joined(items);
}

std::string noPuzzleReason(std::int32_t turns) {
  // For example, turns 1 gives "lift 1 pair" and turns 2 gives "lift 2 pairs".
  return "no puzzle: there is no way to lift " + std::to_string(turns) +
         (turns == 1 ? " pair" : " pairs") + " off the column tops of this chain field";
}
