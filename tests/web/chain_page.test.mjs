// The chain page in headless chromium: the chain links the command line prints, played with
// Space and with the button, and digits it cannot read.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {bodyData, cli, openPage, pageAddress, startBrowser, state, text, waitForState}
  from './support.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

// The chain links `generate` prints, with the chain length each was searched for.
const searches = [
  {count: 4, colors: 'RGBY', seed: '1'},
  {count: 2, colors: 'GB', seed: '5'},
  {count: 6, colors: 'RGBYRG', seed: '2'},
];

test('Space plays the chain of a generated chain field to its length, step by step', async () => {
  for (const search of searches) {
    const [chainLink] = cli(['generate', '--count', String(search.count), '--colors', search.colors,
                             '--turns', '2', '--seed', search.seed]);
    const digits = chainLink.slice(chainLink.indexOf('??'));
    const page = await openPage(browser.browser, pageAddress('blib/rensim/index.html', digits));
    assert.equal(await state(page), 'ready', chainLink);
    console.log(`[measured] chain page ready ${await bodyData(page, 'readyMs')} ms after navigation`);
    await page.keyboard.press('Space');
    assert.equal(await waitForState(page, (s) => s === 'played'), 'played');
    assert.equal(await text(page, 'chain'), `${search.count}連鎖`, chainLink);
    const steps = await page.$$eval('#steps div', (lines) => lines.map((line) => line.textContent));
    assert.equal(steps.length, search.count);
    steps.forEach((line, k) => {
      // Each step's groups, of the colour the search asked for at that step.
      const colour = {R: '赤', G: '緑', B: '青', Y: '黄'}[search.colors[k]];
      assert.match(line, new RegExp(`^${k + 1}連鎖( ${colour}\\d+)+$`), line);
    });
    assert.deepEqual(page.scriptErrors, []);
    await page.close();
  }
});

// The 78 digits of the chain link `generate` prints for the search (with the leading "??").
function chainDigits(count, colors, seed) {
  const [chainLink] = cli(['generate', '--count', String(count), '--colors', colors,
                           '--turns', '1', '--seed', seed]);
  return chainLink.slice(chainLink.indexOf('??'));
}

test('the button plays it again from the start', async () => {
  const page = await openPage(browser.browser,
                              pageAddress('blib/rensim/index.html', chainDigits(2, 'RG', '3')));
  for (let round = 0; round < 2; ++round) {
    await page.click('#play-chain');
    assert.equal(await waitForState(page, (s) => s === 'played'), 'played');
    assert.equal(await text(page, 'chain'), '2連鎖');
    const steps = await page.$$eval('#steps div', (lines) => lines.map((l) => l.textContent));
    assert.equal(steps.length, 2);
    assert.match(steps[0], /^1連鎖( 赤\d+)+$/);
    assert.match(steps[1], /^2連鎖( 緑\d+)+$/);
  }
  await page.close();
});

test('digits it cannot read show the reader\'s reason', async () => {
  // The digits as the links write them: an empty cell's from the top row of a small chain
  // field, a piece's from its bottom row.
  const digits = chainDigits(2, 'RG', '3');
  const empty = digits[2];
  const piece = [...digits.slice(-6)].reverse().find((digit) => digit !== empty);
  const cases = [
    ['too few digits', digits.slice(0, 40)],
    ['a character that is no cell', `${digits.slice(0, -1)}x`],
    ['a floating piece', `??${empty.repeat(66)}${piece}${empty.repeat(11)}`],
    ['no digits at all', ''],
  ];
  for (const [name, bad] of cases) {
    const page = await openPage(browser.browser, pageAddress('blib/rensim/index.html', bad));
    assert.equal(await state(page), 'error', name);
    const shown = await text(page, 'error');
    assert.match(shown, /^この連鎖リンクは読めません: \S.*$/, name);
    assert.equal(await page.$eval('#play', (element) => element.hidden), true);
    await page.close();
  }
});
