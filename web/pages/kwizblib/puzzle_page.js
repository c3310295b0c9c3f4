// The puzzle page: reads the puzzle from the text after "pn.html?", draws it, and lets it be
// played as in the program's play view. The rules, the answers and the reading of the link are
// the program's own (the rules core); this script only draws and passes the keys on.
'use strict';

const FieldX = 20;
const FieldY = 20;
const Cell = 32;
const PairWidth = 24;  // the row of pairs: each box holds its two pieces, second on top
const PairStep = 28;
const PairsY = 36;

const SecondBelow = 0;
const SecondRight = 1;
const SecondAbove = 2;
const SecondLeft = 3;

let rules = null;
let images = null;
let view = null;
let pairs = [];  // [color1, color2] in play order
let answerCount = 0;
let running = false;

function cellX(column) {
  return FieldX + (column - 1) * Cell;
}
function cellY(row) {
  return FieldY + (FieldRows - row) * Cell;
}

// The pair being steered over the top two rows, and faintly where it will land.
function drawCurrentPair(context) {
  const column = view[ViewAt.pairColumn];
  if (column === 0) return;
  const ghost = view.slice(ViewAt.ghost, ViewAt.ghost + 6);
  for (let k = 0; k < 2 && ghost[0] !== 0; ++k) {
    const [c, r, color] = ghost.slice(3 * k, 3 * k + 3);
    drawPiece(context, images, cellX(c), cellY(r), Cell, Cell, color, GhostAlpha);
  }
  const rotation = view[ViewAt.pairRotation];
  const firstRow = rotation === SecondAbove ? FieldRows - 1 : FieldRows;
  const secondRow = rotation === SecondBelow ? FieldRows - 1
                  : rotation === SecondAbove ? FieldRows : firstRow;
  const secondColumn = rotation === SecondRight ? column + 1
                     : rotation === SecondLeft ? column - 1 : column;
  drawPiece(context, images, cellX(column), cellY(firstRow), Cell, Cell, view[ViewAt.pairColor1]);
  drawPiece(context, images, cellX(secondColumn), cellY(secondRow), Cell, Cell,
            view[ViewAt.pairColor2]);
}

// The pairs in play order, numbered from 1; the pair to play now has its number in yellow and
// a mark, the pairs already played are dimmed.
function drawPairs() {
  const canvas = document.getElementById('pairs');
  canvas.width = Math.max(220, PairStep * pairs.length + 8);
  const context = canvas.getContext('2d');
  context.clearRect(0, 0, canvas.width, canvas.height);
  context.font = '16px IPAGothic, sans-serif';
  context.textBaseline = 'top';
  const played = view[ViewAt.pairsPlayed];
  pairs.forEach(([color1, color2], k) => {
    const x = 2 + PairStep * k;
    const current = k === played && view[ViewAt.result] === 0;
    context.fillStyle = current ? HighlightYellow : '#ffffff';
    context.fillText(String(k + 1), x + 6, 0);
    if (current) {
      context.beginPath();
      context.moveTo(x + 4, 22);
      context.lineTo(x + PairWidth - 4, 22);
      context.lineTo(x + PairWidth / 2, 32);
      context.fill();
    }
    const alpha = k < played ? 0.35 : 1;
    context.globalAlpha = alpha;
    context.fillStyle = PairBoxGrey;
    context.fillRect(x, PairsY, PairWidth, 2 * PairWidth);
    context.globalAlpha = 1;
    drawPiece(context, images, x, PairsY, PairWidth, PairWidth, color2, alpha);
    drawPiece(context, images, x, PairsY + PairWidth, PairWidth, PairWidth, color1, alpha);
  });
}

function draw() {
  const context = document.getElementById('field').getContext('2d');
  context.fillStyle = '#000000';
  context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  drawBoard(context, images, FieldX, FieldY, Cell, view);
  drawCurrentPair(context);
  drawPairs();
  document.getElementById('chain').textContent = `${view[ViewAt.chainCount]}連鎖`;
  document.getElementById('moves').textContent = `${view[ViewAt.pairsPlayed]}/${pairs.length}手`;
  const result = document.getElementById('result');
  const outcome = view[ViewAt.result];
  result.textContent = outcome === 0 ? ''
                     : `${outcome === 1 ? 'クリア' : '失敗'} ${view[ViewAt.longestChain]}連鎖`;
  result.className = outcome === 1 ? 'cleared' : outcome === 2 ? 'failed' : '';
  const body = document.body;
  body.dataset.pairsPlayed = String(view[ViewAt.pairsPlayed]);
  body.dataset.settled = running ? 'no' : 'yes';
  body.dataset.state = outcome === 1 ? 'cleared' : outcome === 2 ? 'failed' : 'ready';
}

// Runs the core's clock while a chain runs or an answer is played; stops once all is settled.
function tick() {
  rules.core._advancePuzzle(nowMilliseconds());
  view = rules.view();
  running = view[ViewAt.running] === 1;
  draw();
  if (running) requestAnimationFrame(tick);
}

// Does one action of the play view and shows what follows; actions with time take the clock.
function act(action) {
  const core = rules.core;
  const now = nowMilliseconds();
  const actions = {
    left: () => core._moveLeft(),
    right: () => core._moveRight(),
    turnRight: () => core._turnClockwise(),
    turnLeft: () => core._turnCounterClockwise(),
    drop: () => core._dropCurrentPair(now),
    back: () => core._takeBack(),
    restart: () => core._restart(),
    answer: () => core._playNextAnswer(now),
  };
  actions[action]();
  view = rules.view();
  if (!running) tick();
}

const KeyActions = {
  ArrowLeft: 'left',
  ArrowRight: 'right',
  x: 'turnRight',
  X: 'turnRight',
  z: 'turnLeft',
  Z: 'turnLeft',
  ArrowDown: 'drop',
  Backspace: 'back',
  r: 'restart',
  R: 'restart',
  a: 'answer',
  A: 'answer',
};

function listen() {
  document.addEventListener('keydown', (event) => {
    const action = KeyActions[event.key];
    if (!action || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    // Holding a key does not repeat it, as in the program.
    if (event.repeat) return;
    if (action === 'answer' && answerCount === 0) return;
    act(action);
  });
  const buttons = {
    left: 'left', right: 'right', 'turn-left': 'turnLeft', 'turn-right': 'turnRight',
    drop: 'drop', back: 'back', restart: 'restart', answer: 'answer',
  };
  for (const [id, action] of Object.entries(buttons)) {
    document.getElementById(id).addEventListener('click', () => act(action));
  }
}

// Counts the answers with the program's solver and shows "答え N通り".
function countAnswers() {
  const started = performance.now();
  answerCount = rules.core._puzzleAnswerCount();
  document.body.dataset.countMs = (performance.now() - started).toFixed(1);
  document.getElementById('answers').textContent = `答え ${answerCount}通り`;
  document.body.dataset.answers = String(answerCount);
  document.getElementById('answer').disabled = answerCount === 0;
}

async function start() {
  try {
    [rules, images] = await Promise.all([loadRulesCore(), loadPieceImages()]);
  } catch (failure) {
    showBodyError(`このページは開けません: ${failure.message}`);
    return;
  }
  const body = location.search.slice(1);
  if (!rules.withText('openPuzzle', body)) {
    showBodyError(`この問題リンクは読めません: ${rules.error()}`);
    return;
  }
  const core = rules.core;
  for (let k = 0; k < core._puzzlePairCount(); ++k) {
    const colors = core._puzzlePairColors(k);
    pairs.push([Math.floor(colors / 10), colors % 10]);
  }
  document.getElementById('goal').textContent = `${core._goalOfPuzzle()}連鎖するべし`;
  view = rules.view();
  for (const id of ['play', 'buttons', 'keys']) document.getElementById(id).hidden = false;
  listen();
  draw();
  document.body.dataset.readyMs = performance.now().toFixed(1);
  // The count comes after the first drawing, so the page is playable at once.
  setTimeout(countAnswers, 0);
}

start();
