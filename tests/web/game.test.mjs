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

const site = process.env.KINGSKEY_WEB_SITE || fileURLToPath(new URL('../../build/web/site', import.meta.url));
const browserPath = process.env.KINGSKEY_CHROMIUM || '/usr/bin/chromium';
const failureShot = fileURLToPath(new URL('../../build/web/test-failure.png', import.meta.url));
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

let server, browser, context, page;
const trace = [];    // the game's log lines, in order
const problems = []; // console errors and uncaught page errors

before(async () => {
  server = await serve(site);
  browser = await chromium.launch({ executablePath: browserPath, headless: true, args: ['--no-sandbox'] });
  context = await browser.newContext(PHONE);
  page = await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(m.text());
    else if (m.type() === 'log') trace.push(m.text());
  });
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('crash', () => problems.push('the page crashed'));
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Calls one of the game's exported functions, optionally with a string.
function ask(name, arg) {
  return page.evaluate(([name, arg]) => {
    let p = 0;
    if (arg !== undefined) {
      const n = Module.lengthBytesUTF8(arg) + 1;
      p = Module._malloc(n);
      Module.stringToUTF8(arg, p, n);
    }
    const out = Module.UTF8ToString(p ? Module['_' + name](p) : Module['_' + name]());
    if (p) Module._free(p);
    return out;
  }, [name, arg]);
}

const gameReady = () => page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60_000 });
const dump = async () => JSON.parse(await ask('kingskey_dump'));

async function until(what, check, timeoutMs = 30_000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await check();
    if (v) return v;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

// The topmost visible control running `handler`, in the page's CSS pixels:
// the logical screen is letterboxed into the canvas, which covers the page.
async function controlOnPage(handler) {
  const f = (await ask('kingskey_control', handler)).split(' ').map(Number);
  if (f.length < 6) return null;
  const [sw, sh, left, top, w, h] = f;
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / sw, box.height / sh);
  const ox = box.x + (box.width - sw * scale) / 2, oy = box.y + (box.height - sh * scale) / 2;
  return { x: ox + (left + w / 2) * scale, y: oy + (top + h / 2) * scale };
}

// Taps the control with a finger once it shows, until the game takes the
// tap: while the game plays a sequence, a cover holds taps back, as it would
// for a player. A tap that reaches any other control fails at once.
async function tap(handler, timeoutMs = 15_000) {
  const end = Date.now() + timeoutMs;
  let at;
  for (;;) {
    at = await until(`${handler} to show`, () => controlOnPage(handler));
    const seen = trace.length;
    await page.touchscreen.tap(at.x, at.y);
    const stepEnd = Date.now() + 1_000;
    while (Date.now() < stepEnd) {
      const taps = trace.slice(seen).filter((l) => l.split(' ')[1] === 'tap').map((l) => l.split(' ')[2]);
      if (taps.includes(handler)) return;
      if (taps.length) assert.fail(`the tap meant for ${handler} reached ${taps.join(', ')}`);
      await page.waitForTimeout(50);
    }
    if (Date.now() > end) break;
  }
  await page.screenshot({ path: failureShot });
  assert.fail(`the game never took the tap on ${handler} (at ${at.x.toFixed(1)}, ${at.y.toFixed(1)}; the screen ` +
    `is in ${failureShot}; the game's last lines: ${trace.slice(-6).join(' | ')})`);
}

const traced = (pattern, from = 0) => trace.slice(from).some((l) => pattern.test(l));
const gm = async () => (await dump()).GameManager;
const items = (state) => Object.fromEntries(Object.entries(state).filter(([k]) => /^flag_Item\d\d[AB]$/.test(k)));

// Counts the page's writes to its storage from now on.
const countStores = () => page.evaluate(() => {
  window.storesDone = 0;
  Module.onPersisted = () => { window.storesDone++; };
});

test('title, tap to start, a move and a pickup, then a reload resumes', async () => {
  await page.goto(server.url);
  await gameReady();

  // The title draws and turns interactive.
  await until('the start control', () => controlOnPage('PushButton_StartGame'));
  const shot = await page.screenshot();
  const look = await page.evaluate(async (png) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < d.length; i += 4 * 7) {
      colours.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      if (d[i] + d[i + 1] + d[i + 2] > 120) lit++;
    }
    return { width: img.width, height: img.height, colours: colours.size, lit: lit / (d.length / 28) };
  }, shot.toString('base64'));
  assert.equal(look.width, 390 * 3, 'the screenshot has the phone\'s device pixels');
  assert.ok(look.colours > 50, `the title shows a picture (${look.colours} colours)`);
  assert.ok(look.lit > 0.02, `the title is not a dark blank (${(look.lit * 100).toFixed(1)} % lit)`);

  // A finger tap starts the game.
  await tap('PushButton_StartGame');
  await until('the game scene', () => traced(/ scene GameScene$/));

  // The opening ends with the first item in view; then a pickup in room 1.
  await tap('PushButton_Close_ItemsCI');
  assert.equal((await gm()).MapNo, 1);
  await tap('PushButton_Map1_1_Item01B');
  await tap('PushButton_CI_Item01BGet');
  await until('item 01 B in hand', async () => (await gm()).flag_Item01B === true);
  await tap('PushButton_Close_ItemsCI'); // the new item is shown up close
  await tap('PushButton_Close_Map1CI');

  // Using it opens the way right; a move takes the player to room 2.
  await tap('PushButton_Map1_1_WallRight');
  await tap('PushButton_CI_Use01_1');
  await tap('PushButton_MapMove_Right');
  await until('room 2', async () => (await gm()).MapNo === 2);

  // A pickup there is a save point; wait until it is in the browser's storage.
  await countStores();
  const savesBefore = trace.filter((l) => / save SaveFile\.es3$/.test(l)).length;
  await tap('PushButton_Map1_2_Item02B');
  await tap('PushButton_CI_Item02BGet');
  await until('item 02 B in hand', async () => (await gm()).flag_Item02B === true);
  await tap('PushButton_Close_ItemsCI');
  await tap('PushButton_Close_Map1CI');
  await until('the save point', () => trace.filter((l) => / save SaveFile\.es3$/.test(l)).length > savesBefore);
  await until('the save in the browser\'s storage', () => page.evaluate(() => window.storesDone > 0));
  const before = await gm();
  assert.equal(before.MapNo, 2);

  // A reload starts at the title again; starting resumes the saved game.
  const mark = trace.length;
  await page.reload();
  await gameReady();
  await tap('PushButton_StartGame');
  await until('the game scene after the reload', () => traced(/ scene GameScene$/, mark));
  const resumed = await until('the saved room', async () => {
    const s = await gm();
    return s && s.MapNo === 2 ? s : null;
  }, 15_000);
  assert.deepEqual(items(resumed), items(before), 'the same items after the reload');
  assert.equal(resumed.flag_Item02B, true);
  assert.equal(resumed.flag_Use01_1B, true);

  assert.deepEqual(problems, [], 'the page reported errors');
});
