// The links the command line prints while the hosts are still the build's placeholders open the
// build's own pages, which play.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, test} from 'node:test';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {BinaryDir, Cli, openPage, scratchFolder, startBrowser, state, waitForState, WebDir}
  from './support.mjs';

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
});

test('generate\'s links open the pages on this machine, and they play', async () => {
  const run = (hosts) => {
    const environment = {...process.env, ...hosts};
    const stdout = execFileSync(Cli, ['generate', '--count', '3', '--colors', 'RGB', '--turns', '2',
                                      '--seed', '4'], {encoding: 'utf8', env: environment,
                                                       stdio: ['ignore', 'pipe', 'pipe']});
    return stdout.split('\n').filter((line) => line !== '');
  };
  const [chainLink, puzzleLink] =
      run({KWIZBLIB_PUZZLE_LINK_HOST: '', KWIZBLIB_CHAIN_LINK_HOST: ''});
  const pages = pathToFileURL(WebDir).href;
  assert.ok(puzzleLink.startsWith(`${pages}/simu/pn.html?`), puzzleLink);
  assert.ok(chainLink.startsWith(`${pages}/blib/rensim/index.html??`), chainLink);
  // With a host set, the links are the host's, the bodies the same.
  const [hostChain, hostPuzzle] =
      run({KWIZBLIB_PUZZLE_LINK_HOST: 'p.page.test', KWIZBLIB_CHAIN_LINK_HOST: 'c.page.test'});
  assert.equal(hostPuzzle, `http://p.page.test/simu/pn.html?${puzzleLink.split('?')[1]}`);
  assert.equal(hostChain, `http://c.page.test/blib/rensim/??${chainLink.split('??')[1]}`);

  const puzzle = await openPage(browser.browser, puzzleLink);
  assert.equal(await state(puzzle), 'ready');
  await puzzle.waitForFunction(() => document.body.dataset.answers !== undefined);
  await puzzle.keyboard.press('a');
  assert.equal(await waitForState(puzzle, (s) => s === 'cleared'), 'cleared');
  await puzzle.close();

  const chain = await openPage(browser.browser, chainLink);
  assert.equal(await state(chain), 'ready');
  await chain.keyboard.press('Space');
  assert.equal(await waitForState(chain, (s) => s === 'played'), 'played');
  await chain.close();
});

test('`cmake --install` puts the pages in share/kwizblib/web/, and the installed links open them',
     async () => {
  const prefix = scratchFolder();
  try {
    execFileSync('cmake', ['--install', BinaryDir, '--prefix', prefix.folder],
                 {stdio: ['ignore', 'ignore', 'pipe']});
    const pages = join(prefix.folder, 'share', 'kwizblib', 'web');
    const [, puzzleLink] = execFileSync(
        join(prefix.folder, 'bin', 'kwizblib-cli'),
        ['generate', '--count', '2', '--colors', 'RG', '--turns', '1', '--seed', '3'],
        {encoding: 'utf8', cwd: prefix.folder, stdio: ['ignore', 'pipe', 'pipe'],
         env: {...process.env, KWIZBLIB_PUZZLE_LINK_HOST: '', KWIZBLIB_CHAIN_LINK_HOST: ''}})
        .split('\n');
    assert.ok(puzzleLink.startsWith(`${pathToFileURL(pages).href}/simu/pn.html?`), puzzleLink);
    const puzzle = await openPage(browser.browser, puzzleLink);
    assert.equal(await state(puzzle), 'ready');
    await puzzle.close();
  } finally {
    prefix.remove();
  }
});
