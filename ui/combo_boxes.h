#pragma once
// Drop-down selectors: a head showing the selected item and a down arrow, and while open a
// column of rows as large as the head just below it, one per item. A selector is handed the
// frame's input; it reads no mouse of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_input.h"

struct UiState;

class DropDownSelector {
 public:
  DropDownSelector(int x, int y, int width, int height)
      : x(x), y(y), width(width), height(height), listTop(y + height + 1) {}
  virtual ~DropDownSelector() = default;
  DropDownSelector(const DropDownSelector&) = delete;
  DropDownSelector& operator=(const DropDownSelector&) = delete;

  // Replaces the item texts; the selection is kept.
  void setItems(std::vector<std::string> newItems);

  // A new press on the head toggles the list, on a row of the open list picks
  // it (calling choose), anywhere else closes the list. Does nothing when the cursor could not
  // be read.
  void update(const FrameInput& input);

  // Draws the head and, while open, the list.
  void draw() const;

  // Draws the head alone.
  void drawHead() const;

  // Draws the list when open, nothing when closed; the screen draws it last, over its neighbours.
  void drawList() const;

  // The selected row: read from the setting the selector shows, never stored in it.
  virtual std::int32_t selected() const = 0;

  // Called when the user picks row `item` (also the one already selected).
  virtual void choose(std::int32_t item) = 0;

  std::int32_t x;
  std::int32_t y;
  std::int32_t width;    // of the head and of each row
  std::int32_t height;   // of the head and of each row
  std::int32_t listTop;  // top edge of the first list row  // top edge of the first list row
  std::vector<std::string> items;
  std::int32_t itemCount = 0;
  bool hovered = false;        // the cursor was strictly inside the head at the last update
  bool open = false;           // the list is shown
  std::int32_t hoverItem = 0;  // the row under the cursor at the last update, -1 for none
  bool pressed = false;        // the left button was down at the last update
};

// A selector that shows and sets one setting of the state the ui works on.
class SettingComboBox : public DropDownSelector {
 public:
  SettingComboBox(UiState& state, int x, int y, int width, int height)
      : DropDownSelector(x, y, width, height), state_(state) {}

 protected:
  UiState& state_;
};

// The chain length of the settings, 1 to 8: a pick sets it, puts the step colours back to red,
// green, blue, yellow, red, ... and rebuilds the colour-step buttons.
class ChainNumComboBox : public SettingComboBox {
 public:
  using SettingComboBox::SettingComboBox;
  std::int32_t selected() const override;
  void choose(std::int32_t item) override;
};

// The pairs per puzzle of the settings, 1 to 4.
class TurnNumComboBox : public SettingComboBox {
 public:
  using SettingComboBox::SettingComboBox;
  std::int32_t selected() const override;
  void choose(std::int32_t item) override;
};
