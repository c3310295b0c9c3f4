#include <span>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "picture/field_drawing.h"
#include "picture/puzzle_drawing.h"
#include "picture/screen_colors.h"
#include "play/play_session.h"
#include "ui/key_tables.h"
#include "ui/main_layout.h"
#include "ui/play_view.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color ClearedYellow = 0xFFFF66;
constexpr kit::Color FailedRed = 0xFF6666;

// The large field at the left: 32-pixel cells, row 13 at the top.
constexpr int FieldX = 40;
constexpr int FieldY = 40;
constexpr int Cell = 32;
constexpr int FlashAlpha = 160;  // the white laid over pieces about to vanish
constexpr int GhostAlpha = 90;   // the pair where it will land
// The key help at the bottom right.
constexpr int KeyHelpY = 380;
constexpr int KeyHelpStep = 22;
constexpr int KeyHelpWidth = 370;

int cellX(int column) {
  return FieldX + (column - 1) * Cell;
}
int cellY(int row) {
  return FieldY + (FieldRows - row) * Cell;
}

void drawLargeField(const PieceImages& images, const Field& field) {
  drawField(images, FieldX, FieldY, FieldColumns * Cell, FieldRows * Cell, field);
}

// Whitens the cells (Field::cells indexes) about to vanish.
void drawFlashing(std::span<const int> cells) {
  for (int index : cells) {
    const int x = cellX(index / FieldRows + 1);
    const int y = cellY(index % FieldRows + 1);
    kit::drawBlendedBox(x, y, x + Cell, y + Cell, White, FlashAlpha);
  }
}

// The pair being steered over the top two rows, its first piece in its column, and the same
// pair faintly where it will land.
void drawCurrentPair(const PieceImages& images, const PlaySession& session) {
  if (!session.hasCurrentPair() || !session.settled()) return;
  if (const std::optional<PairLanding> ghost = session.ghost()) {
    for (const PieceLanding& piece : ghost->pieces) {
      kit::drawFaintImage(cellX(piece.column), cellY(piece.row), cellX(piece.column) + Cell,
                          cellY(piece.row) + Cell, pieceImage(images, piece.color), GhostAlpha);
    }
  }
  const FallingPair pair = session.currentPair();
  const PairColors colors = session.currentColors();
  const int firstRow = pair.rotation == SecondAbove ? FieldRows - 1 : FieldRows;
  const int secondRow = pair.rotation == SecondBelow   ? FieldRows - 1
                        : pair.rotation == SecondAbove ? FieldRows
                                                       : firstRow;
  const int secondColumn = pair.rotation == SecondRight  ? pair.column + 1
                           : pair.rotation == SecondLeft ? pair.column - 1
                                                         : pair.column;
  drawPiece(images, cellX(pair.column), cellY(firstRow), Cell, Cell, colors.color1);
  drawPiece(images, cellX(secondColumn), cellY(secondRow), Cell, Cell, colors.color2);
}

// The pairs after the current one, next first, each with its second colour on top.
void drawPairsToCome(const PieceImages& images, std::span<const PairColors> pairs) {
  kit::drawText(260, 80, "ネクスト", White);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const int x = 260 + 23 * static_cast<int>(k);
    kit::drawBox(x, 100, x + 20, 140, PairBoxGrey);
    drawPiece(images, x, 100, 20, 20, pairs[k].color2);
    drawPiece(images, x, 120, 20, 20, pairs[k].color1);
  }
}

void drawResult(const PlaySession& session) {
  if (session.result() == PlayResult::Playing) return;
  const bool cleared = session.result() == PlayResult::Cleared;
  kit::drawFormattedText(260, 240, cleared ? ClearedYellow : FailedRed, "%s %d連鎖",
                         cleared ? "クリア" : "失敗", session.longestChain());
}

}  // namespace

void drawPlayView(const UiState& state) {
  const PlaySession& session = state.playView.session;
  drawLargeField(state.images, session.shownField());
  drawFlashing(session.flashingCells());
  drawCurrentPair(state.images, session);
  kit::drawFormattedText(260, 50, White, "%d連鎖するべし", session.puzzle().goal);
  drawPairsToCome(state.images, session.pairsToCome());
  kit::drawFormattedText(260, 160, White, "%d連鎖", session.chainCount());
  kit::drawFormattedText(260, 190, White, "%d/%d手", session.pairsPlayed(),
                         static_cast<int>(session.puzzle().pairs.size()));
  drawResult(session);
  // The keys, as the play view's table lists them.
  const std::vector<std::string> help = keyHelpLines(KeyMode::Play, KeyHelpWidth, kit::textWidth);
  for (std::size_t i = 0; i < help.size(); ++i) {
    kit::drawText(260, KeyHelpY + KeyHelpStep * static_cast<int>(i), help[i], White);
  }
}

void drawChainFieldArea(const UiState& state) {
  const ChainPlayback& playback = state.chainPlayback;
  if (!playback.running()) {
    drawLargeField(state.images, shownChainField(state));
    return;
  }
  drawLargeField(state.images, playback.shownField());
  drawFlashing(playback.flashingCells());
  kit::drawFormattedText(main_layout::ChainPlaybackX, main_layout::ChainPlaybackY, White, "%d連鎖",
                         playback.chainCount());
}
