#pragma once
// A chain laid out in time for watching it: the pieces of each step flash, vanish, and the
// pieces above fall, about half a second a step. Frames carry the field as it is to be shown
// and start at fixed offsets from the moment the timeline starts.

#include <vector>

#include "field/field.h"

// Milliseconds each part of a chain step is shown; a step takes about half a second in all.
inline constexpr int FlashMilliseconds = 300;
inline constexpr int VanishedMilliseconds = 100;
inline constexpr int FallenMilliseconds = 100;
inline constexpr int StepMilliseconds =
    FlashMilliseconds + VanishedMilliseconds + FallenMilliseconds;
// How long a dropped pair is seen where it landed before its first step flashes.
inline constexpr int LandedMilliseconds = 100;

// What a frame of the timeline shows.
enum class ChainPhase { Landed, Flash, Vanished, Fallen };

// One frame: from `startsAt` ms on, this field with these cells flashing and this chain count.
struct ChainFrame {
  int startsAt = 0;
  ChainPhase phase = ChainPhase::Landed;
  Field field;
  std::vector<int> flashing;  // Field::cells indexes of the pieces about to vanish
  int chain = 0;              // steps begun so far
};

// The frames of a chain, the settled field it ends in and when it ends.
struct ChainTimeline {
  std::vector<ChainFrame> frames;  // never empty; the first starts at 0
  Field settled;                   // the field once nothing vanishes any more
  int chainLength = 0;
  int endsAt = 0;  // ms after the start when the field has settled
};

// The timeline of the chain `field` fires under the game's vanishing rule; `leadIn` ms of the
// field as given come before the first flash (none when nothing vanishes).
ChainTimeline chainTimeline(const Field& field, int leadIn);

// The frame shown `elapsed` ms after the start; the last one from its start on.
const ChainFrame& frameAt(const ChainTimeline& timeline, int elapsed);
