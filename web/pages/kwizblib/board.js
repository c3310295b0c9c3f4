// What both pages share: the rules core (the program's own C++ as WebAssembly), reading what it
// says to draw, and drawing a field with the program's piece images.
'use strict';

// The block of numbers the core fills for the page to draw (see web/core/page_core.cpp).
const FieldColumns = 6;
const FieldRows = 13;
const FieldCells = FieldColumns * FieldRows;
const ViewAt = {
  cells: 0,
  flashing: FieldCells,
  pairColumn: 2 * FieldCells,
  pairRotation: 2 * FieldCells + 1,
  pairColor1: 2 * FieldCells + 2,
  pairColor2: 2 * FieldCells + 3,
  ghost: 2 * FieldCells + 4,
  chainCount: 2 * FieldCells + 10,
  longestChain: 2 * FieldCells + 11,
  pairsPlayed: 2 * FieldCells + 12,
  result: 2 * FieldCells + 13,
  playingAnswer: 2 * FieldCells + 14,
  running: 2 * FieldCells + 15,
};
const ViewLength = 2 * FieldCells + 16;

// The colours of the program's screen.
const TopStripGrey = '#666666';
const FieldGrey = '#888888';
const PairBoxGrey = '#aaaaaa';
const HighlightYellow = '#ffee66';
const FlashAlpha = 160 / 255;  // the white laid over pieces about to vanish
const GhostAlpha = 90 / 255;   // the pair where it will land

const ColorNames = {1: '赤', 2: '緑', 3: '青', 4: '黄'};

// Loads the rules core; resolves to the core, rejects with a one-line reason.
async function loadRulesCore() {
  if (typeof createRulesCore !== 'function') {
    throw new Error('the rules core (kwizblib/core.js) is missing beside the page');
  }
  if (typeof WebAssembly !== 'object') {
    throw new Error('this browser runs no WebAssembly, which the page needs');
  }
  const core = await createRulesCore();
  return {
    core,
    // A copy of the numbers the core says to draw now.
    view() {
      const at = core._pageView() / 4;
      return Array.from(core.HEAP32.subarray(at, at + ViewLength));
    },
    // Calls a function of the core that takes a text; returns its number.
    withText(name, text) {
      return core.ccall(name, 'number', ['string'], [text]);
    },
    error() {
      return core.UTF8ToString(core._bodyError());
    },
  };
}

// Resolves to the five piece images by cell code, decoded and ready to draw.
function loadPieceImages() {
  const loads = Object.entries(pieceImageData).map(([code, url]) => new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve([Number(code), image]);
    image.onerror = () => reject(new Error('a piece image cannot be decoded'));
    image.src = url;
  }));
  return Promise.all(loads).then((pairs) => new Map(pairs));
}

// Draws a piece over (x, y, w, h); nothing for a cell without a piece.
function drawPiece(context, images, x, y, w, h, code, alpha = 1) {
  const image = images.get(code);
  if (!image) return;
  context.globalAlpha = alpha;
  context.drawImage(image, x, y, w, h);
  context.globalAlpha = 1;
}

// Draws the field with its top-left corner at (x, y), `cell` pixels a cell: row 13 in the dark
// band at the top, column 1 at the left; the cells marked in `flashing` whitened.
function drawBoard(context, images, x, y, cell, view) {
  context.fillStyle = TopStripGrey;
  context.fillRect(x, y, FieldColumns * cell, FieldRows * cell);
  context.fillStyle = FieldGrey;
  context.fillRect(x, y + cell, FieldColumns * cell, (FieldRows - 1) * cell);
  for (let index = 0; index < FieldCells; ++index) {
    const column = Math.floor(index / FieldRows) + 1;
    const row = (index % FieldRows) + 1;
    const px = x + (column - 1) * cell;
    const py = y + (FieldRows - row) * cell;
    drawPiece(context, images, px, py, cell, cell, view[ViewAt.cells + index]);
    if (view[ViewAt.flashing + index]) {
      context.globalAlpha = FlashAlpha;
      context.fillStyle = '#ffffff';
      context.fillRect(px, py, cell, cell);
      context.globalAlpha = 1;
    }
  }
}

// Shows why the page cannot show what its link holds, in one line, and marks the page so.
function showBodyError(reason) {
  const box = document.getElementById('error');
  box.textContent = reason;
  box.hidden = false;
  document.body.dataset.state = 'error';
}

// The clock the core's timelines run on: whole milliseconds since the page opened.
function nowMilliseconds() {
  return Math.floor(performance.now());
}
