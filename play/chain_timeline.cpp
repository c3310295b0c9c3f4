/*
 * Builds a chain's timeline by running the vanishing rule on a copy of the field. It records one
 * frame for the landed field and then three frames for each step: flash, vanished and fallen.
 * frameAt picks the last frame whose start has passed.
 */
#include "play/chain_timeline.h"

#include <cassert>

#include "rules/vanishing.h"

namespace {

// The cells of a step: its colour groups, then the ojama that go with them.
std::vector<int> stepCells(const VanishStep& step) {
  std::vector<int> cells;
  for (const VanishedGroup& group : step.groups) {
    cells.insert(cells.end(), group.cells.begin(), group.cells.end());
  }
  cells.insert(cells.end(), step.ojamaCells.begin(), step.ojamaCells.end());
  return cells;
}

}  // namespace

ChainTimeline chainTimeline(const Field& field, int leadIn) {
  ChainTimeline timeline;
  Field shown = field;
  timeline.frames.push_back({0, ChainPhase::Landed, shown, {}, 0});
  int at = leadIn;
  // Each step starts StepMilliseconds after the one before. With leadIn 100, step 1 flashes at
  // 100, shows vanished at 400 and fallen at 500, and step 2 flashes at 600.
  for (VanishStep step = findVanishing(shown); !step.empty(); step = findVanishing(shown)) {
    const int chain = ++timeline.chainLength;
    timeline.frames.push_back({at, ChainPhase::Flash, shown, stepCells(step), chain});
    clearVanishing(shown, step);
    timeline.frames.push_back({at + FlashMilliseconds, ChainPhase::Vanished, shown, {}, chain});
    settle(shown);
    timeline.frames.push_back(
        {at + FlashMilliseconds + VanishedMilliseconds, ChainPhase::Fallen, shown, {}, chain});
    at += StepMilliseconds;
  }
  timeline.settled = shown;
  // With no step, endsAt is 0, so the lead-in is never waited out.
  timeline.endsAt = timeline.chainLength == 0 ? 0 : at;
  return timeline;
}

const ChainFrame& frameAt(const ChainTimeline& timeline, int elapsed) {
  assert(!timeline.frames.empty());
  std::size_t shown = 0;
  // A linear walk; an elapsed time below 0 still gets the first frame.
  while (shown + 1 < timeline.frames.size() && timeline.frames[shown + 1].startsAt <= elapsed) {
    ++shown;
  }
  return timeline.frames[shown];
}
