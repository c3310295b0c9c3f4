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

test('the button plays it again from the start', async () => {
  const digits = `??${'0'.repeat(54)}${'400000'.repeat(2)}${'470000'.repeat(2)}`;
  const page = await openPage(browser.browser, pageAddress('blib/rensim/index.html', digits));
  for (let round = 0; round < 2; ++round) {
    await page.click('#play-chain');
    assert.equal(await waitForState(page, (s) => s === 'played'), 'played');
    assert.equal(await text(page, 'chain'), '1連鎖');
    assert.deepEqual(await page.$$eval('#steps div', (lines) => lines.map((l) => l.textContent)),
                     ['1連鎖 赤4']);
  }
  await page.close();
});

test('digits it cannot read show the reader\'s reason', async () => {
  const cases = [
    ['too few digits', '??0000'],
    ['a digit that is no cell', `??${'0'.repeat(77)}9`],
    ['a floating piece', `??${'0'.repeat(66)}400000${'0'.repeat(6)}`],
    ['no digits at all', ''],
  ];
  for (const [name, digits] of cases) {
    const page = await openPage(browser.browser, pageAddress('blib/rensim/index.html', digits));
    assert.equal(await state(page), 'error', name);
    const shown = await text(page, 'error');
    assert.match(shown, /^この連鎖リンクは読めません: \S.*$/, name);
    assert.equal(await page.$eval('#play', (element) => element.hidden), true);
    await page.close();
  }
});
