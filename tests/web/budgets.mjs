// Measures the web build's budgets in headless Chromium on a phone screen:
//  - page load to the interactive title, on a first visit (nothing stored)
//    and on a later one (the service worker's store), served from 127.0.0.1,
//    and to the second download's arrival on the first visit;
//  - the game thread's time per frame in the great hall, the room with the
//    most objects, players and sockets: the host's frame and the layout, and
//    the same with the drawing.
// Run through bench/web_budgets.sh (it builds the site first).
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/serve.mjs';
import { GamePage, PHONE } from './driver.mjs';

const site = process.env.KINGSKEY_WEB_SITE || fileURLToPath(new URL('../../build/web/site', import.meta.url));
const runs = Number(process.env.KINGSKEY_BUDGET_RUNS || 5);
const server = await serve(site);
const browser = await chromium.launch({ executablePath: process.env.KINGSKEY_CHROMIUM || '/usr/bin/chromium',
  headless: true, args: ['--no-sandbox'] });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const interactiveAt = (page) => page.waitForFunction(() => window.kingskeyInteractiveAt, null, { timeout: 60_000 })
  .then((h) => h.jsonValue());

try {
  const first = [], rest = [], later = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(server.url);
    first.push(await interactiveAt(page));
    rest.push(await page.waitForFunction(() => window.kingskeyMoreAt, null, { timeout: 60_000 }).then((h) => h.jsonValue()));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    later.push(await interactiveAt(page));
    await context.close();
  }
  console.log(`load to interactive title, first visit: median ${median(first).toFixed(0)} ms ` +
    `(${first.map((v) => v.toFixed(0)).join(', ')})`);
  console.log(`load to the second download in, first visit: median ${median(rest).toFixed(0)} ms ` +
    `(${rest.map((v) => v.toFixed(0)).join(', ')})`);
  console.log(`load to interactive title, later visit: median ${median(later).toFixed(0)} ms ` +
    `(${later.map((v) => v.toFixed(0)).join(', ')})`);

  // A game standing in the great hall, from a save file put in the page's storage.
  const context = await browser.newContext(PHONE);
  const game = new GamePage(await context.newPage());
  await game.page.goto(server.url);
  await game.ready();
  await game.page.evaluate(() => new Promise((done) => {
    Module.FS.writeFile('/libsdl/kingskey/SaveFile.es3',
      '{"format": "kingskey-save", "version": 1, "values": {"MapNo": 15, "OpningDemo": true, "BGMStart": true}}');
    Module.onPersisted = done;
    Module.kingskeyPersist();
  }));
  await game.page.reload();
  await game.ready();
  await game.tap('PushButton_StartGame');
  await game.until('the great hall', async () => (await game.dump()).GameManager?.MapNo === 15);
  await game.page.waitForTimeout(2000);
  for (const [what, draw] of [['host frame and layout', 0], ['host frame, layout and drawing', 1]]) {
    const [mean, p99] = (await game.ask('kingskey_frame_cost', 600, draw)).split(' ').map(Number);
    console.log(`great hall, ${what}: mean ${mean.toFixed(0)} µs, p99 ${p99.toFixed(0)} µs`);
  }
  if (game.problems.length) console.log(`page errors: ${game.problems.join(' | ')}`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
