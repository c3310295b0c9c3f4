#pragma once
// Drop-down selectors: a 40 x 20 head showing the selected item and a down arrow, and while
// open a column of 20-pixel rows below it, one per item.

#include <cstdint>
#include <string>
#include <vector>

struct UiState;

class ComboBoxDx {
 public:
  static constexpr int HeadWidth = 40;
  static constexpr int HeadHeight = 20;
  static constexpr int RowWidth = 40;
  static constexpr int RowHeight = 20;

  ComboBoxDx(int x, int y, int listTop) : x(x), y(y), listTop(listTop) {}
  virtual ~ComboBoxDx() = default;
  ComboBoxDx(const ComboBoxDx&) = delete;
  ComboBoxDx& operator=(const ComboBoxDx&) = delete;

  // Replaces the item texts; the selection is kept.
  void setItems(std::vector<std::string> newItems);

  // Reads the mouse: a new press on the head toggles the list, on a row of the open list picks
  // it (calling choose), anywhere else closes the list. Does nothing when the cursor cannot
  // be read.
  void update();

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
  std::int32_t listTop;  // top edge of the first list row
  std::vector<std::string> items;
  std::int32_t itemCount = 0;
  bool hovered = false;        // the cursor was strictly inside the head at the last update
  bool open = false;           // the list is shown
  std::int32_t hoverItem = 0;  // the row under the cursor at the last update, -1 for none
  bool pressed = false;        // the left button was down at the last update
};

// A selector that shows and sets one setting of the state the ui works on.
class SettingComboBox : public ComboBoxDx {
 public:
  SettingComboBox(UiState& state, int x, int y, int listTop)
      : ComboBoxDx(x, y, listTop), state_(state) {}

 protected:
  UiState& state_;
};

// The chain count, 1 to 8, which is the chain generator's: a pick sets it and rebuilds the
// colour-step buttons.
class ChainNumComboBox : public SettingComboBox {
 public:
  using SettingComboBox::SettingComboBox;
  std::int32_t selected() const override;
  void choose(std::int32_t item) override;
};

// The turn count, 1 to 4, which is the puzzle generator's: a pick sets the pairs per puzzle.
class TurnNumComboBox : public SettingComboBox {
 public:
  using SettingComboBox::SettingComboBox;
  std::int32_t selected() const override;
  void choose(std::int32_t item) override;
};
