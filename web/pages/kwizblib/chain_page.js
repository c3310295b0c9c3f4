// The chain page: reads a chain field from the 78 digits after "??", draws it, and plays its
// chain step by step with the program's own rules (the rules core), listing each step's groups.
'use strict';

const FieldX = 20;
const FieldY = 20;
const Cell = 32;

let rules = null;
let images = null;
let view = null;
let steps = [];  // per step: [[colour, size], ...]
let running = false;

// "1連鎖 赤4 青5": a step's number and its groups, colour and size.
function stepLine(number, groups) {
  return `${number}連鎖 ${groups.map(([color, size]) => `${ColorNames[color]}${size}`).join(' ')}`;
}

function draw() {
  const context = document.getElementById('field').getContext('2d');
  context.fillStyle = '#000000';
  context.fillRect(0, 0, context.canvas.width, context.canvas.height);
  drawBoard(context, images, FieldX, FieldY, Cell, view);
  const shown = view[ViewAt.chainCount];
  document.getElementById('chain').textContent = `${shown}連鎖`;
  const list = document.getElementById('steps');
  while (list.children.length > shown) list.lastChild.remove();
  while (list.children.length < shown) {
    const line = document.createElement('div');
    line.textContent = stepLine(list.children.length + 1, steps[list.children.length]);
    list.append(line);
  }
  document.body.dataset.state = view[ViewAt.result] === 1 ? 'played' : 'ready';
}

function tick() {
  rules.core._advanceChain(nowMilliseconds());
  view = rules.view();
  running = view[ViewAt.running] === 1;
  draw();
  if (running) requestAnimationFrame(tick);
}

// Plays the chain from its start field again.
function play() {
  rules.core._playChain(nowMilliseconds());
  view = rules.view();
  document.body.dataset.state = 'playing';
  if (!running) tick();
}

async function start() {
  try {
    [rules, images] = await Promise.all([loadRulesCore(), loadPieceImages()]);
  } catch (failure) {
    showBodyError(`このページは開けません: ${failure.message}`);
    return;
  }
  if (!rules.withText('openChain', location.search)) {
    showBodyError(`この連鎖リンクは読めません: ${rules.error()}`);
    return;
  }
  const core = rules.core;
  for (let step = 0; step < core._chainLengthOfField(); ++step) {
    const groups = [];
    for (let k = 0; k < core._chainStepGroupCount(step); ++k) {
      const group = core._chainStepGroup(step, k);
      groups.push([Math.floor(group / 100), group % 100]);
    }
    steps.push(groups);
  }
  document.body.dataset.chainLength = String(steps.length);
  view = rules.view();
  for (const id of ['play', 'buttons', 'keys']) document.getElementById(id).hidden = false;
  document.addEventListener('keydown', (event) => {
    if (event.key !== ' ' || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    if (!event.repeat) play();
  });
  document.getElementById('play-chain').addEventListener('click', play);
  draw();
  document.body.dataset.readyMs = performance.now().toFixed(1);
}

start();
