// The desk on the screen: the field under edit (or an answer on it), the palette, the pairs and
// the goal with their buttons, the live status and the keys.

#include <string>
#include <vector>

#include "field/pair_landing.h"
#include "kit/kit.h"
#include "picture/field_drawing.h"
#include "picture/screen_colors.h"
#include "rules/fired_chain.h"
#include "ui/command_steps.h"
#include "ui/editor.h"
#include "ui/editor_layout.h"
#include "ui/fitted_text.h"
#include "ui/key_tables.h"
#include "ui/main_layout.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace layout = editor_layout;

namespace {

constexpr kit::Color SwatchGrey = 0x888888;
constexpr kit::Color ButtonGrey = 0xAAAAAA;
constexpr kit::Color WarningOrange = 0xFFAA44;

void drawBox(const layout::Box& box, kit::Color color) {
  kit::drawBox(box.x, box.y, box.x + box.w, box.y + box.h, color);
}

// The field under edit, or the answer shown: the start field with every pair of it dropped.
Field shownField(const Editor& editor) {
  const DeskContents& contents = editor.history.current();
  // The chain tab always shows its own field as stored; answers belong only to the puzzle tab.
  if (editor.subject == EditSubject::ChainField) return contents.chainField;
  Field field = contents.puzzle.start;
  // A negative index means no answer is chosen, so the bare start field is shown.
  if (editor.answerShown < 0) return field;
  const Answer& answer = editor.answers.list[static_cast<std::size_t>(editor.answerShown)];
  // Placement i drops pair i, so an answer's placements line up with the puzzle's pairs by index
  // in play order; the answer may hold no more placements than the puzzle has pairs.
  for (std::size_t i = 0; i < answer.size(); ++i)
    dropPair(field, answer[i], contents.puzzle.pairs[i]);
  return field;
}

// Entries run down from the top, each 32 pixels below the last, with its key label 8 pixels to the
// right of the swatch.
void drawPalette(const PieceImages& images, CellCode tool) {
  for (int entry = 0; entry < layout::PaletteEntries; ++entry) {
    const layout::Box box = layout::paletteBox(entry);
    if (layout::PaletteTools[entry] == tool) {
      // The white frame is drawn before the swatch, so the grey covers its middle and only a
      // 3-pixel ring marks the chosen tool.
      kit::drawBox(box.x - 3, box.y - 3, box.x + box.w + 3, box.y + box.h + 3, White);
    }
    drawBox(box, SwatchGrey);
    // The eraser has no piece image, so it is marked with a character instead.
    if (layout::PaletteTools[entry] == Empty) {
      kit::drawText(box.x + 4, box.y + 4, "消", Black);
    } else {
      drawPiece(images, box.x, box.y, box.w, box.h, layout::PaletteTools[entry]);
    }
    kit::drawText(box.x + box.w + 8, box.y + 4, layout::PaletteKeys[entry], White);
  }
}

// A grey button with a label.
void drawButton(const layout::Box& box, const char* label) {
  drawBox(box, ButtonGrey);
  kit::drawText(box.x + 7, box.y + 2, label, Black);
}

// Pair k sits at x = 330 + 32k with its number 20 pixels above; for k = 0 the second piece fills y
// 90 to 114 and the first 114 to 138.
void drawPairs(const PieceImages& images, const EditedPuzzle& puzzle) {
  for (int k = 0; k < static_cast<int>(puzzle.pairs.size()); ++k) {
    const PairColors pair = puzzle.pairs[static_cast<std::size_t>(k)];
    const layout::Box second = layout::pairPieceBox(k, 1);
    const layout::Box first = layout::pairPieceBox(k, 0);
    kit::drawFormattedText(second.x + 8, layout::PairTop - 20, White, "%d", k + 1);
    // One grey rectangle spans from the second piece's top-left to the first piece's bottom-right,
    // so both pieces share one backing.
    kit::drawBox(second.x, second.y, first.x + first.w, first.y + first.h, ButtonGrey);
    drawPiece(images, second.x, second.y, second.w, second.h, pair.color2);
    drawPiece(images, first.x, first.y, first.w, first.h, pair.color1);
  }
  // The add and remove buttons are drawn whatever the number of pairs.
  drawButton(layout::AddPairButton, "+");
  drawButton(layout::RemovePairButton, "-");
}

void drawGoal(const EditedPuzzle& puzzle) {
  kit::drawFormattedText(layout::TextX, layout::GoalY, White, "%d連鎖するべし", puzzle.goal);
  drawBox(layout::RaiseGoalButton, ButtonGrey);
  drawBox(layout::LowerGoalButton, ButtonGrey);
  const layout::Box up = layout::RaiseGoalButton;
  const layout::Box down = layout::LowerGoalButton;
  // The raise button's base is 6 pixels above its bottom and its tip 5 below its top, so it points
  // up; the lower button mirrors this and points down.
  kit::drawTriangle(up.x + 5, up.y + up.h - 6, up.x + up.w - 5, up.y + up.h - 6, up.x + up.w / 2,
                    up.y + 5, Black);
  kit::drawTriangle(down.x + 5, down.y + 6, down.x + down.w - 5, down.y + 6, down.x + down.w / 2,
                    down.y + down.h - 5, Black);
}

// "答え N通り" or "答えなし" at (x, y).
void drawCount(int y, std::int64_t count) {
  // A count of zero or less reads as no answer.
  if (count > 0) {
    kit::drawFormattedText(layout::TextX, y, White, "答え %lld通り", static_cast<long long>(count));
  } else {
    kit::drawText(layout::TextX, y, "答えなし", White);
  }
}

void drawStatus(const PuzzleStatus& status) {
  // The group warning takes the first line and moves the count down; a goal off the piece count
  // keeps the count first and puts the link's goal below.
  switch (status.kind) {
    case PuzzleStatusKind::Answers:
    case PuzzleStatusKind::NoAnswer:
      drawCount(layout::StatusY, status.count);
      break;
    case PuzzleStatusKind::StartHoldsGroup:
      kit::drawText(layout::TextX, layout::StatusY, "初めから4つ消える組があります", WarningOrange);
      drawCount(layout::SecondStatusY, status.count);
      break;
    case PuzzleStatusKind::PiecesOffGoal:
      drawCount(layout::StatusY, status.count);
      kit::drawFormattedText(layout::TextX, layout::SecondStatusY, WarningOrange,
                             "リンクでは%d連鎖 (ピース数÷4)", status.linkGoal);
      break;
  }
}

// The answer shown and its placements, "答え 2/5: 3:2,4:1".
void drawAnswerShown(const Editor& editor) {
  // With no answer chosen the line is left blank.
  if (editor.answerShown < 0) return;
  std::string placements;
  for (const PairPlacement& placement :
       editor.answers.list[static_cast<std::size_t>(editor.answerShown)]) {
    // A comma goes before every placement but the first: column 3 rotation 2 then column 4
    // rotation 1 gives "3:2,4:1".
    if (!placements.empty()) placements += ',';
    placements += std::to_string(placement.column) + ':' + std::to_string(placement.rotation);
  }
  // The index counts from 0 but is shown from 1, so index 1 of five answers reads "2/5".
  const std::string text = "答え " + std::to_string(editor.answerShown + 1) + "/" +
                           std::to_string(editor.answers.list.size()) + ": " + placements;
  // A single line: a list of placements too wide for it ends in an ellipsis.
  drawFittedText(layout::TextX, layout::AnswerY, layout::TextWidth, 1, layout::HelpStep, text,
                 HighlightYellow);
}

// What the chain field fires: "3連鎖: R,G,B", or that it fires none.
void drawFiredChain(const Field& field) {
  const FiredChain chain = firedChain(field);
  // A field that fires nothing gets its own line and no chain text.
  if (chain.length() == 0) {
    kit::drawText(layout::TextX, layout::PairTop, "連鎖しません", White);
    return;
  }
  const std::string text = std::to_string(chain.length()) + "連鎖: " + firedChainText(chain);
  drawFittedText(layout::TextX, layout::PairTop, layout::TextWidth, 1, layout::HelpStep, text,
                 White);
  // When some step clears more than one group, a warning goes 22 pixels under the chain line.
  if (!chain.oneGroupPerStep()) {
    kit::drawText(layout::TextX, layout::PairTop + 22, "同時に消える組があります", WarningOrange);
  }
}

// While the puzzle holds ojama: a link cannot carry them, so U gives none; the cells named.
void drawOjamaWarning(const EditedPuzzle& puzzle) {
  const std::string cells = ojamaCellsText(puzzle.start);
  // An empty list of cells means the start holds no ojama, so no warning is drawn.
  if (cells.empty()) return;
  drawFittedText(layout::TextX, layout::OjamaWarningY, layout::TextWidth, 2, layout::OjamaLineStep,
                 "おじゃまはリンクに載りません: " + cells, WarningOrange);
}

// The keys of the tab, as its table lists them, after the mouse's.
void drawKeyHelp(KeyMode mode) {
  // The mouse line comes first; the table's lines start one HelpStep below it.
  kit::drawText(layout::HelpX, layout::HelpY, "左クリック 塗る  右クリック 消す", White);
  const std::vector<std::string> lines = keyHelpLines(mode, layout::HelpWidth, kit::textWidth);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    kit::drawText(layout::HelpX, layout::HelpY + layout::HelpStep * static_cast<int>(i + 1),
                  lines[i], White);
  }
}

}  // namespace

void drawEditor(const UiState& state) {
  const Editor& editor = state.editor;
  const DeskContents& contents = editor.history.current();
  // The field is drawn 32 pixels a cell, its size set by the field's column and row counts.
  drawField(state.images, layout::FieldX, layout::FieldY, FieldColumns * layout::Cell,
            FieldRows * layout::Cell, shownField(editor));
  const bool puzzle = editor.subject == EditSubject::Puzzle;
  kit::drawText(250, layout::TitleY, puzzle ? "問題を編集 (Tab: 連鎖)" : "連鎖を編集 (Tab: 問題)",
                White);
  drawPalette(state.images, editor.tool);
  // The chain tab draws only what its field fires, at PairTop, where the puzzle tab puts its
  // pairs.
  if (puzzle) {
    drawPairs(state.images, contents.puzzle);
    drawGoal(contents.puzzle);
    drawStatus(editor.status);
    drawAnswerShown(editor);
    drawOjamaWarning(contents.puzzle);
  } else {
    drawFiredChain(contents.chainField);
  }
  drawKeyHelp(puzzle ? KeyMode::EditorPuzzle : KeyMode::EditorChain);
  // The real-rules label is shown in both tabs at the same place as on the main screen.
  if (state.settings.realRules) {
    kit::drawText(main_layout::ModeLabelX, main_layout::RealRulesLabelY, "実戦ルール", White);
  }
  // The screen message is drawn last so it lies over the rest of the desk.
  drawScreenMessage(state);
}
