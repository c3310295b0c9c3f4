// What the page tests share: the pages and the command line of the build under test, a headless
// chromium driven by puppeteer-core, and reading pixels back from screenshots and pictures.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';

// Set by CTest: the build's page folder, its command-line program and the build folder.
export const WebDir = requiredVariable('KWIZBLIB_WEB_DIR');
export const Cli = requiredVariable('KWIZBLIB_CLI');
export const BinaryDir = requiredVariable('KWIZBLIB_BINARY_DIR');
const Chromium = '/usr/bin/chromium';  // Debian's

// Waits only guard against a hang: a busy machine must not fail a test.
export const HangLimit = 90_000;

function requiredVariable(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run these tests through ctest`);
  return value;
}

// Runs kwizblib-cli with the arguments; its standard output, lines without the empty last one.
// The hosts are chosen so that the links look as they do with a host set.
export function cli(args, {env = {}} = {}) {
  const output = execFileSync(Cli, args, {
    encoding: 'utf8',
    env: {
      ...process.env,
      KWIZBLIB_PUZZLE_LINK_HOST: 'puzzles.page.test',
      KWIZBLIB_CHAIN_LINK_HOST: 'chains.page.test',
      ...env,
    },
    stdio: ['ignore', 'pipe', 'pipe'],
    maxBuffer: 64 * 1024 * 1024,
  });
  return output.split('\n').filter((line) => line !== '');
}

// The file:// address of a page of the build's folder with `query` after it (no escaping: the
// bodies are letters, digits and '_').
export function pageAddress(page, query) {
  return pathToFileURL(join(WebDir, page)).href + query;
}

// Starts headless chromium as these machines need it: no sandbox as root, no network of its own.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'kwizblib-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, '--font-render-hinting=none',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: Chromium,
    headless: true,
    args,
    defaultViewport: {width: 800, height: 640, deviceScaleFactor: 1},
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// Opens a page and waits until it has left its loading state; collects its script errors.
export async function openPage(browser, address) {
  const page = await browser.newPage();
  page.scriptErrors = [];
  page.on('pageerror', (error) => page.scriptErrors.push(error.message));
  await page.goto(address);
  await waitForState(page, (state) => state !== 'loading');
  return page;
}

// Waits until the body's data-state satisfies `accepts`; returns it.
export async function waitForState(page, accepts) {
  await page.waitForFunction(
      `(${accepts.toString()})(document.body.dataset.state)`, {timeout: HangLimit, polling: 20});
  return state(page);
}

export function state(page) {
  return page.evaluate(() => document.body.dataset.state);
}

export function text(page, id) {
  return page.evaluate((element) => document.getElementById(element).textContent, id);
}

export function bodyData(page, key) {
  return page.evaluate((name) => document.body.dataset[name], key);
}

// The image of a PNG file or buffer, with a reader of the colour at (x, y) as [r, g, b].
export function pngImage(bytes) {
  const image = PNG.sync.read(bytes);
  return {
    width: image.width,
    height: image.height,
    at(x, y) {
      const i = 4 * (Math.round(y) * image.width + Math.round(x));
      return [image.data[i], image.data[i + 1], image.data[i + 2]];
    },
  };
}

export function pngFile(path) {
  return pngImage(readFileSync(path));
}

// A fresh folder for files a test writes; removed by the returned function.
export function scratchFolder() {
  const folder = mkdtempSync(join(tmpdir(), 'kwizblib-page-test-'));
  return {folder, remove: () => rmSync(folder, {recursive: true, force: true})};
}

// The puzzle lines of `puzzles` and `collect`: the pairs in play order, the placements of the
// stored answer in play order, and the link body (the chain field leads collect's lines).
export function puzzleLine(line) {
  const words = line.split(' ');
  const at = words.findIndex((word) => /^[RGBY]{2}(,[RGBY]{2})*$/.test(word));
  return {
    field: words[at - 1],
    pairs: words[at].split(','),
    placements: words[at + 1].split(',').map((p) => p.split(':').map(Number)),
    body: words[at + 2],
  };
}
