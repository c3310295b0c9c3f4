#pragma once
// Push buttons: the clickable rectangle they share, the colour-step buttons and the generate
// button.

#include <cstdint>

#include "field/field.h"

struct UiState;

// A clickable rectangle. Hit tests are strict on all four sides; one click per press.
class ButtonDx {
 public:
  ButtonDx(int x, int y, int height, int width) : x(x), y(y), height(height), width(width) {}
  virtual ~ButtonDx() = default;
  ButtonDx(const ButtonDx&) = delete;
  ButtonDx& operator=(const ButtonDx&) = delete;

  // Reads the mouse; calls onClick() on the first update that sees the left button down with the
  // cursor strictly inside. Does nothing when the cursor cannot be read.
  void update();

  // What a click does.
  virtual void onClick() = 0;

  // Draws the button.
  virtual void draw() = 0;

  std::int32_t x;
  std::int32_t y;
  std::int32_t height;
  std::int32_t width;
  bool hovered = false;  // the cursor was strictly inside at the last update
  bool pressed = false;  // the left button was down with the cursor inside at the last update
};

// One chain step's colour, which is the chain generator's step colour: a grey square with the
// piece image; a click advances it red -> green -> blue -> yellow -> red.
class BlibButton : public ButtonDx {
 public:
  BlibButton(UiState& state, int x, int y, int height, int width, int stepIndex)
      : ButtonDx(x, y, height, width), stepIndex(stepIndex), state_(state) {}

  void onClick() override;
  void draw() override;

  // The colour shown: 1 red, 2 green, 3 blue, 4 yellow.
  CellCode color() const;

  std::int32_t stepIndex;  // index into the chain generator's step colours

 private:
  UiState& state_;
};

// The generate button: a pink box labelled "KwizBlib生成", lighter under the cursor; a click
// searches, generates and opens the puzzle link.
class BlibButton2 : public ButtonDx {
 public:
  BlibButton2(UiState& state, int x, int y, int height, int width)
      : ButtonDx(x, y, height, width), state_(state) {}

  void onClick() override;
  void draw() override;

 private:
  UiState& state_;
};

// Replaces the colour-step buttons with one per chain step of the chain generator (at most
// MaxChainSteps) in a column at x 330 from y 110, and resets those steps' colours to red, green,
// blue, yellow, red, ...
void rebuildColorStepButtons(UiState& state);
