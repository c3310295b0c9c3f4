#pragma once
// Push buttons: the clickable rectangle they share, the colour-step buttons and the generate
// button. A button is handed the frame's input; it reads no mouse of its own.

#include <cstdint>
#include <functional>

#include "field/field.h"
#include "ui/frame_input.h"

struct UiState;

// A clickable rectangle with what a click does. Hit tests are strict on all four sides; one
// click per press.
class PushButton {
 public:
  PushButton(int x, int y, int width, int height, std::function<void()> action)
      : x(x), y(y), width(width), height(height), action_(std::move(action)) {}
  virtual ~PushButton() = default;
  PushButton(const PushButton&) = delete;
  PushButton& operator=(const PushButton&) = delete;

  // Runs the action on the first update that sees the left button down with the cursor
  // strictly inside. Does nothing when the cursor could not be read.
  void update(const FrameInput& input);

  // Draws the button.
  virtual void draw() const = 0;

  std::int32_t x;
  std::int32_t y;
  std::int32_t width;
  std::int32_t height;
  bool hovered = false;  // the cursor was strictly inside at the last update
  bool pressed = false;  // the left button was down with the cursor inside at the last update

 private:
  std::function<void()> action_;
};

// One chain step's colour, a setting: a grey square with the piece image; a click advances it
// red -> green -> blue -> yellow -> red.
class StepColorButton : public PushButton {
 public:
  StepColorButton(UiState& state, int x, int y, int width, int height, int stepIndex);

  void draw() const override;

  // The colour shown: 1 red, 2 green, 3 blue, 4 yellow.
  CellCode color() const;

  std::int32_t stepIndex;  // index into the settings' step colours

 private:
  const UiState& state_;
};

// The generate button: a pink box labelled "KwizBlib生成", lighter under the cursor; a click
// searches, generates and opens the puzzle link.
class GenerateButton : public PushButton {
 public:
  GenerateButton(UiState& state, int x, int y, int width, int height);

  void draw() const override;
};

// Replaces the colour-step buttons with one per chain step of the settings (at most
// MaxChainSteps) in the settings column of the main screen, and resets those steps' colours to
// red, green, blue, yellow, red, ...
void rebuildColorStepButtons(UiState& state);
