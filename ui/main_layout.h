#pragma once
// Where the generator screen puts things, in one place: the chain field at the left, the
// settings in the middle, the puzzle at the right, the lines above and below them, and the work
// panel, which takes the place of the colour steps while work runs so that it covers nothing.
// Drawing, clicking and the tests read the same places.

namespace main_layout {

// A rectangle of the screen: left, top, width, height.
struct Box {
  int x, y, w, h;
  constexpr bool contains(int px, int py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr int centreX() const { return x + w / 2; }
  constexpr int centreY() const { return y + h / 2; }
};

inline constexpr int WindowWidth = 640;
inline constexpr int WindowHeight = 480;

// The chain field on display: 32-pixel cells, row 13 at the top.
inline constexpr Box ChainField{40, 40, 6 * 32, 13 * 32};

// The line at the top telling what a command did not do: two lines at most, left of the mode
// labels.
inline constexpr Box Message{40, 3, 470, 36};
inline constexpr int MessageLineStep = 18;

// The mode labels at the top right: the real rules, the varied mode under it.
inline constexpr int ModeLabelX = 520;
inline constexpr int RealRulesLabelY = 12;
inline constexpr int VariedLabelY = 34;

// The settings column.
inline constexpr int SettingsHeadingX = 300;
inline constexpr int SettingsHeadingY = 50;
inline constexpr Box ChainLengthSelector{305, 80, 40, 20};
inline constexpr int ChainLengthListTop = 101;
inline constexpr int ChainLengthLabelX = 350;
inline constexpr int ChainLengthLabelY = 82;
inline constexpr int StepNumberX = 300;
inline constexpr int StepTop = 110;
inline constexpr int StepButtonX = 330;
inline constexpr int StepSize = 20;
// Colour-step button `step` (from 0), and the number beside it at (StepNumberX, its y).
inline constexpr Box stepButtonBox(int step) {
  return {StepButtonX, StepTop + StepSize * step, StepSize, StepSize};
}
inline constexpr Box PairsSelector{305, 280, 40, 20};
inline constexpr int PairsListTop = 301;
inline constexpr int PairsLabelX = 350;
inline constexpr int PairsLabelY = 282;
inline constexpr Box GenerateButton{300, 380, 130, 40};

// While work runs: the panel in place of the colour steps, between the two selectors, and its
// cancel button.
inline constexpr Box WorkPanel{244, 103, 226, 174};
inline constexpr int WorkLineStep = 18;
inline constexpr Box CancelButton{WorkPanel.x + 8, WorkPanel.y + 128, 130, 34};

// The chain being watched (Space): its chain counter.
inline constexpr int ChainPlaybackX = 250;
inline constexpr int ChainPlaybackY = 400;

// The counters under the settings: the chain field's and the puzzle's.
inline constexpr int ChainCounterX = 250;
inline constexpr int ChainCounterY = 430;
inline constexpr int PuzzleCounterX = 400;
inline constexpr int PuzzleCounterY = 430;

// The puzzle on display: its goal's corner, above its pairs and its field.
inline constexpr int PuzzleX = 480;
inline constexpr int PuzzleY = 100;

// The answer count, its right end 4 pixels left of the puzzle field.
inline constexpr int AnswerCountRight = 476;
inline constexpr int AnswerCountY = 450;

// A one-answer puzzle's grade: right of the answer count, in the strip under the puzzle field
// (which ends 360 pixels below PuzzleY), left-aligned with it.
inline constexpr int GradeX = PuzzleX;
inline constexpr int GradeY = 461;

// The one-answer mode's mark, and the puzzle's origin under the chain field.
inline constexpr int OneAnswerMarkX = 250;
inline constexpr int OneAnswerMarkY = 455;
inline constexpr int CaptionX = 40;
inline constexpr int CaptionY = 458;

}  // namespace main_layout
