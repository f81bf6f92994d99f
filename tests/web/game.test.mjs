// The web build in Debian's Chromium on a phone-sized touch screen: the title
// draws, taps on the screen reach the game's controls, a room change and a
// pickup work, and after a reload the game resumes from the browser's storage
// in the same room with the same items. The page must report no error.
//
// Needs build/web/site (scripts/web.sh). KINGSKEY_WEB_SITE and
// KINGSKEY_CHROMIUM override the folder and the browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/serve.mjs';
import { GamePage, PHONE } from './driver.mjs';

const site = process.env.KINGSKEY_WEB_SITE || fileURLToPath(new URL('../../build/web/site', import.meta.url));
const browserPath = process.env.KINGSKEY_CHROMIUM || '/usr/bin/chromium';
const failureShot = fileURLToPath(new URL('../../build/web/test-failure.png', import.meta.url));

let server, browser, game;

before(async () => {
  server = await serve(site);
  browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--no-sandbox'] });
  const context = await browser.newContext(PHONE);
  game = new GamePage(await context.newPage());
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const tap = (handler) => game.tap(handler, { failureShot });
const gm = async () => (await game.dump()).GameManager;
const items = (state) => Object.fromEntries(Object.entries(state).filter(([k]) => /^flag_Item\d\d[AB]$/.test(k)));
const saves = () => game.trace.filter((l) => / save SaveFile\.es3$/.test(l)).length;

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

test('title, tap to start, a move and a pickup, then a reload resumes', async () => {
  const page = game.page;
  await page.goto(server.url);
  await game.ready();

  // The title draws and turns interactive.
  await game.until('the start control', () => game.controlOnPage('PushButton_StartGame'));
  const look = await looks(await page.screenshot());
  assert.equal(look.width, 390 * 3, 'the screenshot has the phone\'s device pixels');
  assert.ok(look.colours > 50, `the title shows a picture (${look.colours} colours)`);
  assert.ok(look.lit > 0.02, `the title is not a dark blank (${(look.lit * 100).toFixed(1)} % lit)`);

  // A finger tap starts the game.
  await tap('PushButton_StartGame');
  await game.until('the game scene', () => game.traced(/ scene GameScene$/));

  // The opening ends with the first item in view; then a pickup in room 1.
  await tap('PushButton_Close_ItemsCI');
  assert.equal((await gm()).MapNo, 1);
  await tap('PushButton_Map1_1_Item01B');
  await tap('PushButton_CI_Item01BGet');
  await game.until('item 01 B in hand', async () => (await gm()).flag_Item01B === true);
  await tap('PushButton_Close_ItemsCI'); // the new item is shown up close
  await tap('PushButton_Close_Map1CI');

  // Using it opens the way right; a move takes the player to room 2.
  await tap('PushButton_Map1_1_WallRight');
  await tap('PushButton_CI_Use01_1');
  await tap('PushButton_MapMove_Right');
  await game.until('room 2', async () => (await gm()).MapNo === 2);

  // A pickup there is a save point; wait until it is in the browser's storage.
  await page.evaluate(() => {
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
  await game.until('the save in the browser\'s storage', () => page.evaluate(() => window.storesDone > 0));
  const before = await gm();
  assert.equal(before.MapNo, 2);

  // A reload starts at the title again; starting resumes the saved game.
  const mark = game.trace.length;
  await page.reload();
  await game.ready();
  await tap('PushButton_StartGame');
  await game.until('the game scene after the reload', () => game.traced(/ scene GameScene$/, mark));
  const resumed = await game.until('the saved room', async () => {
    const s = await gm();
    return s && s.MapNo === 2 ? s : null;
  }, 15_000);
  assert.deepEqual(items(resumed), items(before), 'the same items after the reload');
  assert.equal(resumed.flag_Item02B, true);
  assert.equal(resumed.flag_Use01_1B, true);

  assert.deepEqual(game.problems, [], 'the page reported errors');
});
