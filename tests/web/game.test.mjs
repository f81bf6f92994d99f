// The web build in Debian's Chromium on a phone-sized touch screen, as one
// player's visits in order (each test goes on from where the one before
// stopped): the title draws from the first download alone, taps on the
// screen reach the game's controls, the sound starts on the first tap, the
// opening and the first room play while the second download is still held
// back; a room change and a pickup once it is in; a reload, a visit with the
// server gone (the service worker's copies) and a browser closed and opened
// again all resume the game from the browser's storage exactly as it was
// saved. The page must report no error.
//
// Needs build/web/site (scripts/web.sh). KINGSKEY_WEB_SITE and
// KINGSKEY_CHROMIUM override the folder and the browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/serve.mjs';
import { GamePage, PHONE } from './driver.mjs';

const site = process.env.KINGSKEY_WEB_SITE || fileURLToPath(new URL('../../build/web/site', import.meta.url));
const browserPath = process.env.KINGSKEY_CHROMIUM || '/usr/bin/chromium';
const failureShot = fileURLToPath(new URL('../../build/web/test-failure.png', import.meta.url));

let server, url, profile, browser, game;

// The browser with its own profile folder, which keeps the page's storage
// and service worker when the browser is closed and opened again.
async function openBrowser() {
  browser = await chromium.launchPersistentContext(profile, {
    executablePath: browserPath, headless: true, args: ['--no-sandbox'], ...PHONE,
  });
  game = new GamePage(browser.pages()[0] || await browser.newPage());
}

before(async () => {
  server = await serve(site);
  url = server.url;
  profile = await mkdtemp(join(tmpdir(), 'kingskey-web-'));
  await openBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

const tap = (handler) => game.tap(handler, { failureShot });
const gm = async () => (await game.dump()).GameManager;
const saves = () => game.trace.filter((l) => / save SaveFile\.es3$/.test(l)).length;
// The saved values in the save file in the browser's storage (the page's
// copy of SDL's save folder), and a state's values under the same names.
const saveFile = () => game.page.evaluate(() => {
  const find = (dir) => {
    for (const name of Module.FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name;
      if (Module.FS.isDir(Module.FS.stat(path).mode)) {
        const found = find(path);
        if (found) return found;
      } else if (name === 'SaveFile.es3') return path;
    }
    return null;
  };
  const path = find('/libsdl');
  return path && JSON.parse(Module.FS.readFile(path, { encoding: 'utf8' })).values;
});
const asSaved = (state, values) => Object.fromEntries(Object.keys(values).map((k) => [k, state[k]]));
const notThere = () => game.warnings.filter((w) => / is not there yet$/.test(w));
const audioState = () => game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);

// The share of lit pixels and the number of colours of a screenshot.
async function looks(png) {
  return game.page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0, seen = 0;
    for (let i = 0; i < d.length; i += 4 * 7, ++seen) {
      colours.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      if (d[i] + d[i + 1] + d[i + 2] > 120) lit++;
    }
    return { width: img.width, height: img.height, colours: colours.size, lit: lit / seen };
  }, png.toString('base64'));
}

// Starts the game from the title after a load and waits for the saved room.
async function startAndResume(mark, room) {
  await game.ready();
  await tap('PushButton_StartGame');
  await game.until('the game scene', () => game.traced(/ scene GameScene$/, mark));
  return game.until(`room ${room}`, async () => {
    const s = await gm();
    return s && s.MapNo === room ? s : null;
  }, 15_000);
}

let release; // lets the second download through
let saved;   // the saved values at the game's last save point

test('the first download alone: the title, the sound on the first tap, the opening and the first room', async () => {
  const held = new Promise((ok) => { release = ok; });
  await browser.route('**/kingskey-more.data', async (route) => { await held; await route.continue(); });
  await game.page.goto(url);
  await game.ready();

  // The title draws and turns interactive.
  await game.until('the start control', () => game.controlOnPage('PushButton_StartGame'));
  const look = await looks(await game.page.screenshot());
  assert.equal(look.width, 390 * 3, 'the screenshot has the phone\'s device pixels');
  assert.ok(look.colours > 50, `the title shows a picture (${look.colours} colours)`);
  assert.ok(look.lit > 0.02, `the title is not a dark blank (${(look.lit * 100).toFixed(1)} % lit)`);

  // A phone's browser holds the sound back until the player touches the
  // page: the game's sound is made to wait here as it would there, and the
  // first finger tap, which starts the game, starts it.
  await game.until('the game\'s sound output', audioState);
  await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await audioState(), 'suspended');
  await tap('PushButton_StartGame');
  await game.until('the game scene', () => game.traced(/ scene GameScene$/));
  await game.until('the sound running after the first tap', async () => (await audioState()) === 'running', 5_000);

  // The opening ends with the first item in view; then a pickup in room 1.
  await tap('PushButton_Close_ItemsCI');
  assert.equal((await gm()).MapNo, 1);
  await tap('PushButton_Map1_1_Item01B');
  await tap('PushButton_CI_Item01BGet');
  await game.until('item 01 B in hand', async () => (await gm()).flag_Item01B === true);
  await tap('PushButton_Close_ItemsCI'); // the new item is shown up close
  await tap('PushButton_Close_Map1CI');
  await tap('PushButton_Map1_1_WallRight');
  await tap('PushButton_CI_Use01_1');

  assert.equal(await game.page.evaluate(() => !!Module.kingskeyMoreReady), false, 'the second download was held back');
  assert.deepEqual(notThere(), [], 'the title and the first room asked for files the first download lacks');
  assert.deepEqual(game.problems, [], 'the page reported errors');
});

test('the second download: a move and a pickup in room 2, saved in the browser', async () => {
  release();
  await game.until('the second download', () => game.page.evaluate(() => !!Module.kingskeyMoreReady));
  await browser.unroute('**/kingskey-more.data');

  // Using item 01 B opened the way right; a move takes the player to room 2.
  await tap('PushButton_MapMove_Right');
  await game.until('room 2', async () => (await gm()).MapNo === 2);

  // A pickup there is a save point; wait until it is in the browser's storage.
  await game.page.evaluate(() => {
    window.storesDone = 0;
    Module.onPersisted = () => { window.storesDone++; };
  });
  const savesBefore = saves();
  await tap('PushButton_Map1_2_Item02B');
  await tap('PushButton_CI_Item02BGet');
  await game.until('item 02 B in hand', async () => (await gm()).flag_Item02B === true);
  await tap('PushButton_Close_ItemsCI');
  await tap('PushButton_Close_Map1CI');
  await game.until('the save point', () => saves() > savesBefore);
  await game.until('the save in the browser\'s storage', () => game.page.evaluate(() => window.storesDone > 0));
  const state = await gm();
  saved = await saveFile();
  assert.ok(saved && Object.keys(saved).length > 100, 'the save file holds the game\'s values');
  assert.deepEqual(asSaved(state, saved), saved, 'the save file holds the game as it is');
  assert.equal(saved.MapNo, 2);
  assert.equal(saved.flag_Item02B, true);
  assert.equal(saved.flag_Use01_1B, true);
  assert.deepEqual(game.problems, [], 'the page reported errors');
});

test('a reload resumes the game as saved', async () => {
  const mark = game.trace.length;
  await game.page.reload();
  const resumed = await startAndResume(mark, 2);
  assert.deepEqual(asSaved(resumed, saved), saved, 'the game as saved, after the reload');
  assert.deepEqual(game.problems, [], 'the page reported errors');
});

test('offline after the first visit: with the server gone, a reload plays on', async () => {
  await game.until('the service worker in charge of the page',
    () => game.page.evaluate(() => navigator.serviceWorker.controller !== null));
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await server.close();
  server = null;
  await browser.setOffline(true);
  const mark = game.trace.length;
  await game.page.reload();
  const resumed = await startAndResume(mark, 2);
  assert.deepEqual(asSaved(resumed, saved), saved, 'the game as saved, offline');
  assert.ok(await game.page.evaluate(() => !!Module.kingskeyMoreReady), 'the second download came from the stored copy');
  assert.deepEqual(game.problems, [], 'the page reported errors');
});

test('closing and opening the browser again resumes the game exactly', async () => {
  await browser.close();
  await openBrowser(); // still with no server: the stored copies serve the page
  await game.page.goto(url);
  const resumed = await startAndResume(0, 2);
  assert.deepEqual(asSaved(resumed, saved), saved, 'the game as saved, after the browser was closed');
  assert.deepEqual(game.problems, [], 'the page reported errors');
});
