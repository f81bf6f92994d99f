// Drives the web build in a page: the game's exported questions, where its
// controls lie on the page, and finger taps on them.
import assert from 'node:assert/strict';

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

export class GamePage {
  constructor(page) {
    this.page = page;
    this.trace = [];    // the game's log lines, in order
    this.problems = []; // console errors and uncaught page errors
    this.warnings = []; // the page's and the game's warnings
    page.on('console', (m) => {
      if (m.type() === 'error') this.problems.push(m.text());
      else if (m.type() === 'log') this.trace.push(m.text());
      else if (m.type() === 'warning') this.warnings.push(m.text());
    });
    page.on('pageerror', (e) => this.problems.push(String(e)));
    page.on('crash', () => this.problems.push('the page crashed'));
  }

  // Calls one of the game's exported functions with string or number arguments.
  ask(name, ...args) {
    return this.page.evaluate(([name, args]) => {
      const held = [];
      const values = args.map((a) => {
        if (typeof a !== 'string') return a;
        const n = Module.lengthBytesUTF8(a) + 1;
        const p = Module._malloc(n);
        Module.stringToUTF8(a, p, n);
        held.push(p);
        return p;
      });
      const out = Module.UTF8ToString(Module['_' + name](...values));
      held.forEach((p) => Module._free(p));
      return out;
    }, [name, args]);
  }

  ready() {
    return this.page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60_000 });
  }

  async dump() {
    return JSON.parse(await this.ask('kingskey_dump'));
  }

  async until(what, check, timeoutMs = 30_000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const v = await check();
      if (v) return v;
      if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
      await this.page.waitForTimeout(100);
    }
  }

  // The topmost visible control running `handler`, in the page's CSS pixels:
  // the logical screen is letterboxed into the canvas, which covers the page.
  async controlOnPage(handler) {
    const f = (await this.ask('kingskey_control', handler)).split(' ').map(Number);
    if (f.length < 6) return null;
    const [sw, sh, left, top, w, h] = f;
    const box = await this.page.locator('#canvas').boundingBox();
    const scale = Math.min(box.width / sw, box.height / sh);
    const ox = box.x + (box.width - sw * scale) / 2, oy = box.y + (box.height - sh * scale) / 2;
    return { x: ox + (left + w / 2) * scale, y: oy + (top + h / 2) * scale };
  }

  // Taps the control with a finger once it shows, until the game takes the
  // tap: while the game plays a sequence, a cover holds taps back, as it
  // would for a player. A tap that reaches any other control fails at once.
  async tap(handler, { timeoutMs = 15_000, failureShot } = {}) {
    const end = Date.now() + timeoutMs;
    let at;
    for (;;) {
      at = await this.until(`${handler} to show`, () => this.controlOnPage(handler));
      const seen = this.trace.length;
      await this.page.touchscreen.tap(at.x, at.y);
      const stepEnd = Date.now() + 1_000;
      while (Date.now() < stepEnd) {
        const taps = this.trace.slice(seen).filter((l) => l.split(' ')[1] === 'tap').map((l) => l.split(' ')[2]);
        if (taps.includes(handler)) return;
        if (taps.length) assert.fail(`the tap meant for ${handler} reached ${taps.join(', ')}`);
        await this.page.waitForTimeout(50);
      }
      if (Date.now() > end) break;
    }
    if (failureShot) await this.page.screenshot({ path: failureShot });
    assert.fail(`the game never took the tap on ${handler} (at ${at.x.toFixed(1)}, ${at.y.toFixed(1)}` +
      `${failureShot ? `; the screen is in ${failureShot}` : ''}; the game's last lines: ${this.trace.slice(-6).join(' | ')})`);
  }

  traced(pattern, from = 0) {
    return this.trace.slice(from).some((l) => pattern.test(l));
  }
}
