/*
 * Draws the running work and the mode marks. drawWork does nothing while no work runs. Otherwise
 * it hatches the selectors and the generate button with the grey cover, then draws the progress
 * panel from one reading of the worker's counts. drawInactiveCover is declared in the header, so
 * other code can use the same hatch.
 */
#include "ui/work_drawing.h"

#include <memory>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/background_work.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/main_layout.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color PanelBlue = 0x202050;
constexpr kit::Color CoverGrey = 0x505050;

constexpr int RoundOffset = 140;  // past the work's name on its line

// Candidates visited per second, from the counts so far.
double visitRate(const worker::Progress& progress) {
  // With no time elapsed yet this gives 0 rather than dividing by zero; 5000 visited in 2000 ms
  // gives 2500 per second.
  if (progress.elapsedMilliseconds <= 0) return 0.0;
  return static_cast<double>(progress.visited) * 1000.0 /
         static_cast<double>(progress.elapsedMilliseconds);
}

void drawPanel(const UiState& state) {
  // The counts are read once, so every line of the panel shows the same snapshot; progress() reads
  // the job's atomics without waiting for it.
  const worker::Progress progress = state.work.worker->progress();
  const main_layout::Box panel = main_layout::WorkPanel;
  kit::drawBox(panel.x, panel.y, panel.right(), panel.bottom(), PanelBlue);
  // Text starts 8 pixels in from the panel's left edge and 4 down from its top; each later line is
  // WorkLineStep further down.
  const int x = panel.x + 8;
  int y = panel.y + 4;
  kit::drawText(x, y, state.work.name, White);
  // The varied search starts over again and again: which start it is on.
  if (progress.round > 0) {
    // Round 0 means the job does not start over, so no round count is drawn.
    kit::drawFormattedText(x + RoundOffset, y, White, "試行 %llu",
                           static_cast<unsigned long long>(progress.round));
  }
  y += main_layout::WorkLineStep;
  kit::drawFormattedText(x, y, White, "候補 %llu",
                         static_cast<unsigned long long>(progress.visited));
  y += main_layout::WorkLineStep;
  kit::drawFormattedText(x, y, White, "発見 %llu", static_cast<unsigned long long>(progress.found));
  y += main_layout::WorkLineStep;
  // Milliseconds are shown as seconds with one decimal: 12345 ms reads 12.3.
  kit::drawFormattedText(x, y, White, "時間 %.1f秒",
                         static_cast<double>(progress.elapsedMilliseconds) / 1000.0);
  y += main_layout::WorkLineStep;
  kit::drawFormattedText(x, y, White, "速度 %.0f/秒", visitRate(progress));
  // Not every piece of work has a cancel button; when there is one it is drawn last, over the
  // panel.
  if (state.work.cancelButton) state.work.cancelButton->draw();
}

// The selectors and the generate button read as inactive while work runs; the colour steps
// give way to the panel.
void coverInactiveControls(const UiState& state) {
  // Both selectors are cast to their common DropDownSelector base so the initializer list has one
  // element type.
  for (const DropDownSelector* box :
       {static_cast<const DropDownSelector*>(state.chainNumComboBox.get()),
        static_cast<const DropDownSelector*>(state.turnNumComboBox.get())}) {
    // A selector not yet made is null and is skipped; x + width is an exclusive end for the cover,
    // so the hatch covers exactly the widget's box.
    if (box) drawInactiveCover(box->x, box->y, box->x + box->width, box->y + box->height);
  }
  if (const GenerateButton* button = state.generateButton.get()) {
    drawInactiveCover(button->x, button->y, button->x + button->width, button->y + button->height);
  }
}

}  // namespace

void drawInactiveCover(int x1, int y1, int x2, int y2) {
  // Every other row from y1 gets a grey line one pixel high, and the rows between stay visible;
  // with y1 10 and y2 15, rows 10, 12 and 14 are drawn.
  for (int y = y1; y < y2; y += 2) kit::drawBox(x1, y, x2, y + 1, CoverGrey);
}

void drawWork(const UiState& state) {
  // Checked before anything is drawn, so while no work runs the controls and the colour steps stay
  // uncovered.
  if (!workRunning(state)) return;
  coverInactiveControls(state);
  drawPanel(state);
}

void drawModeMarks(const UiState& state) {
  // The two marks are checked separately, so both can show at once.
  if (state.oneAnswer.on) {
    kit::drawText(main_layout::OneAnswerMarkX, main_layout::OneAnswerMarkY, "一答モード (O)",
                  White);
  }
  if (state.settings.varied) {
    kit::drawText(main_layout::ModeLabelX, main_layout::VariedLabelY, "多彩モード (V)", White);
  }
}
