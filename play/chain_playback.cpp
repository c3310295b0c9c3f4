#include "play/chain_playback.h"

void ChainPlayback::start(const Field& field, int now) {
  timeline_ = chainTimeline(field, LandedMilliseconds);
  startedAt_ = now;
  now_ = now;
  running_ = true;
}

// The settled field stays up one fall's length after the last step before the playback ends.
void ChainPlayback::advance(int now) {
  now_ = now;
  if (running_ && now - startedAt_ >= timeline_.endsAt + FallenMilliseconds) running_ = false;
}
