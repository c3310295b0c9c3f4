// The puzzle page in headless chromium, driven with key presses as a player would, checked
// against what the command line says of the same links.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {
  bodyData, cli, HangLimit, openPage, pageAddress, pngFile, pngImage, puzzleLine, scratchFolder,
  startBrowser, state, text, waitForState,
} from './support.mjs';

// Puzzles as the command line makes them: lifted ones, and designed ones with extra pieces.
function samplePuzzles() {
  const lifted = cli(['collect', '--count', '3', '--colors', 'RGB', '--turns', '2', '--seed', '1'])
      .slice(0, 2);
  const [chainField] = cli(['chains', '--count', '4', '--colors', 'RGBY', '--seed', '3']);
  const fourPairs = cli(['puzzles', '--field', chainField, '--turns', '4', '--seed', '3'])
      .slice(0, 1);
  const designed = cli(['collect', '--count', '4', '--colors', 'RGBY', '--turns', '3',
                        '--seed', '2', '--design'])
      .filter((line) => !line.endsWith('extra 0')).slice(0, 2);
  assert.ok(designed.length > 0, 'the designer made puzzles with extra pieces');
  return [...lifted, ...fourPairs, ...designed].map(puzzleLine);
}

// Steers the current pair to the placement with the play view's keys and drops it: upright to
// its column, then turned (the way that keeps off the wall), then Down.
async function playPlacement(page, [column, rotation]) {
  const keys = [];
  for (let at = 3; at !== column; at += column < at ? -1 : 1) {
    keys.push(column < at ? 'ArrowLeft' : 'ArrowRight');
  }
  const turns = {0: column <= 3 ? ['x', 'x'] : ['z', 'z'], 1: ['x'], 2: [], 3: ['z']};
  keys.push(...turns[rotation], 'ArrowDown');
  for (const key of keys) await page.keyboard.press(key);
}

// Plays the placements one by one, each after the field before it has settled.
async function playAnswer(page, placements) {
  for (let k = 0; k < placements.length; ++k) {
    await page.waitForFunction(
        (played) => document.body.dataset.settled === 'yes' &&
                    document.body.dataset.pairsPlayed === String(played),
        {timeout: HangLimit, polling: 20}, k);
    await playPlacement(page, placements[k]);
  }
  return waitForState(page, (s) => s === 'cleared' || s === 'failed');
}

// The answer count `solve --link` gives for the body.
function solvedCount(body) {
  const [first] = cli(['solve', '--link', body]);
  return Number(first.replace('answers ', ''));
}

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// What `render` draws of the link, against the page's drawing of the same link: the colour at
// the centre of every cell of the field and of every piece of the pairs; the differences found.
async function drawingDifferences(page, body, scratch) {
  const picture = join(scratch.folder, 'puzzle.png');
  cli(['render', '--link', body, '--out', picture]);
  const rendered = pngFile(picture);
  const fieldBox = await (await page.$('#field')).boundingBox();
  const pairsBox = await (await page.$('#pairs')).boundingBox();
  const shot = pngImage(await page.screenshot());
  // The render: a margin of 10, pairs 23 apart at y 60 (20 x 20 pieces, the second on top), the
  // field at y 110 with 20 x 20 cells. The page: 32 x 32 cells from (20, 20) of its field
  // canvas; pairs 28 apart, 24 x 24 pieces from y 36 of the pairs canvas.
  const differences = [];
  const compare = (what, pagePoint, renderPoint) => {
    const seen = shot.at(...pagePoint);
    const drawn = rendered.at(...renderPoint);
    if (seen.some((value, i) => Math.abs(value - drawn[i]) > 40)) {
      differences.push(`${what}: page ${seen} render ${drawn}`);
    }
  };
  for (let column = 1; column <= 6; ++column) {
    for (let row = 1; row <= 13; ++row) {
      // Rows 12 and 13 of column 3 are covered by the pair about to be played.
      if (column === 3 && row >= 12) continue;
      compare(`cell ${column},${row}`,
              [fieldBox.x + 20 + (column - 1) * 32 + 16, fieldBox.y + 20 + (13 - row) * 32 + 16],
              [10 + (column - 1) * 20 + 10, 110 + (13 - row) * 20 + 10]);
    }
  }
  const pairCount = (body.split('_')[1].length) / 2;
  for (let k = 0; k < pairCount; ++k) {
    for (const [piece, pageY, renderY] of [['second', 36 + 12, 70], ['first', 36 + 36, 90]]) {
      compare(`pair ${k + 1} ${piece}`, [pairsBox.x + 2 + 28 * k + 12, pairsBox.y + pageY],
              [10 + 23 * k + 10, renderY]);
    }
  }
  return differences;
}

describe('generated puzzles', () => {
  const puzzles = samplePuzzles();
  let scratch;
  before(() => {
    scratch = scratchFolder();
  });
  after(() => scratch.remove());

  // Each puzzle: drawn as `render` draws it, counted as `solve --link` counts it, and its stored
  // answer, played by key presses, ends in クリア with the goal's chain.
  for (const puzzle of puzzles) {
    test(`${puzzle.body}`, async () => {
      const page = await openPage(browser.browser, pageAddress('simu/pn.html', `?${puzzle.body}`));
      assert.equal(await state(page), 'ready');
      console.log(`[measured] puzzle page ready ${await bodyData(page, 'readyMs')} ms after navigation`);
      const goal = Number(puzzle.body.at(-1));
      assert.equal(await text(page, 'goal'), `${goal}連鎖するべし`);
      assert.equal(await text(page, 'moves'), `0/${puzzle.pairs.length}手`);
      assert.deepEqual(await drawingDifferences(page, puzzle.body, scratch), []);

      await page.waitForFunction(() => document.body.dataset.answers !== undefined,
                                 {timeout: HangLimit});
      assert.equal(await text(page, 'answers'), `答え ${solvedCount(puzzle.body)}通り`);
      if (puzzle.pairs.length === 4) {
        console.log(`[measured] 4-pair answer count in the page: ${await bodyData(page, 'countMs')} ms`);
      }

      assert.equal(await playAnswer(page, puzzle.placements), 'cleared');
      assert.equal(await text(page, 'result'), `クリア ${goal}連鎖`);
      assert.equal(await text(page, 'chain'), `${goal}連鎖`);
      assert.deepEqual(page.scriptErrors, []);
      await page.close();
    });
  }
});

describe('playing by hand', () => {
  // Two reds in column 1 and a red pair: upright in column 1 is an answer.
  const body = '800800_01__u01';

  test('a wrong placement ends in 失敗; Backspace takes it back, R restarts', async () => {
    const page = await openPage(browser.browser, pageAddress('simu/pn.html', `?${body}`));
    await playPlacement(page, [6, 2]);
    assert.equal(await waitForState(page, (s) => s !== 'ready'), 'failed');
    assert.equal(await text(page, 'result'), '失敗 0連鎖');
    await page.keyboard.press('Backspace');
    assert.equal(await waitForState(page, (s) => s === 'ready'), 'ready');
    assert.equal(await text(page, 'moves'), '0/1手');
    await playPlacement(page, [1, 2]);
    assert.equal(await waitForState(page, (s) => s !== 'ready'), 'cleared');
    await page.keyboard.press('r');
    assert.equal(await waitForState(page, (s) => s === 'ready'), 'ready');
    assert.equal(await text(page, 'result'), '');
    await page.close();
  });

  test('the buttons under the field play as the keys do', async () => {
    const page = await openPage(browser.browser, pageAddress('simu/pn.html', `?${body}`));
    await page.click('#left');
    await page.click('#left');
    await page.click('#drop');
    assert.equal(await waitForState(page, (s) => s !== 'ready'), 'cleared');
    await page.close();
  });

  test('the answer button plays the answers one by one, each to クリア', async () => {
    const page = await openPage(browser.browser, pageAddress('simu/pn.html', `?${body}`));
    await page.waitForFunction(() => document.body.dataset.answers !== undefined,
                               {timeout: HangLimit});
    const count = Number(await bodyData(page, 'answers'));
    assert.equal(count, solvedCount(body));
    assert.ok(count > 1);
    // Each press plays the next answer from the start field, after the last the first again.
    for (let k = 0; k <= count; ++k) {
      await page.click('#answer');
      assert.equal(await waitForState(page, (s) => s !== 'ready'), 'cleared', `answer ${k + 1}`);
      assert.equal(await text(page, 'result'), 'クリア 1連鎖');
    }
    await page.close();
  });

  test('a puzzle without an answer says 答え 0通り and offers none to play', async () => {
    // Two reds and a green pair: no placement makes a chain.
    const page = await openPage(browser.browser, pageAddress('simu/pn.html', '?800800_e1__u01'));
    await page.waitForFunction(() => document.body.dataset.answers !== undefined,
                               {timeout: HangLimit});
    assert.equal(await text(page, 'answers'), '答え 0通り');
    assert.equal(await page.$eval('#answer', (button) => button.disabled), true);
    await page.keyboard.press('a');
    assert.equal(await state(page), 'ready');
    assert.equal(await text(page, 'moves'), '0/1手');
    await page.close();
  });
});

describe('bodies the page cannot read', () => {
  // Each shows the link reader's reason, the one `solve --link` gives.
  const cases = [
    ['nothing at all', ''],
    ['no closing digit', '800800_01__u0'],
    ['a pair cut short', '800800_0__u01'],
    ['a field character that is no two cells', '8Z0800_01__u01'],
    ['a goal of no chain', '800800_01__u00'],
  ];
  for (const [name, body] of cases) {
    test(name, async () => {
      let reason = null;
      try {
        cli(['solve', '--link', body]);
      } catch (refused) {
        reason = String(refused.stderr).trim();
      }
      assert.ok(reason, 'solve --link refuses the body too');
      const page = await openPage(browser.browser, pageAddress('simu/pn.html', `?${body}`));
      assert.equal(await state(page), 'error');
      const shown = await text(page, 'error');
      assert.ok(shown.startsWith('この問題リンクは読めません: '), shown);
      const pageReason = shown.replace('この問題リンクは読めません: ', '');
      assert.ok(pageReason.length > 0 && reason.includes(pageReason),
                `page: ${pageReason}; solve: ${reason}`);
      assert.equal(await page.$eval('#play', (element) => element.hidden), true);
      await page.close();
    });
  }
});
