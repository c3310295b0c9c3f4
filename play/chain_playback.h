#pragma once
// Watching the chain a field fires, step by step, on a millisecond clock value handed in; the
// field it was started from is not touched, so what was on display before shows again after.

#include <span>

#include "field/field.h"
#include "play/chain_timeline.h"

class ChainPlayback {
 public:
  // Starts the chain of `field` at time `now`; the field is shown as it is for a moment first.
  void start(const Field& field, int now);
  // Runs the playback up to time `now`; it stops once the settled field has been seen.
  void advance(int now);
  void stop() { running_ = false; }
  bool running() const { return running_; }

  // The field the chain was started from.
  const Field& startedFrom() const { return timeline_.frames.front().field; }

  // What to draw while it runs.
  const Field& shownField() const { return frame().field; }
  std::span<const int> flashingCells() const { return frame().flashing; }
  int chainCount() const { return frame().chain; }

 private:
  const ChainFrame& frame() const { return frameAt(timeline_, now_ - startedAt_); }

  ChainTimeline timeline_ = chainTimeline(Field{}, 0);
  int startedAt_ = 0;
  int now_ = 0;
  bool running_ = false;
};
