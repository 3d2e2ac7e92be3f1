// The hosting page itself: the canvas keeps the game's shape inside any window, its backing
// store follows the screen's pixel ratio, and presses of a mouse or a finger land where the
// player sees them.
'use strict';

const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const s = require('./support');

let server;
before(async () => { server = await s.startServer(); });
after(async () => { await server.stop(); });

// Where the New game button is in design pixels (the script's aim, before any scaling).
async function newGameDesignPoint(page) {
  return page.evaluate(() => {
    const out = Module._malloc(8);
    Module.ccall('corvina_aim_node', 'number', ['string', 'number'], ['Title/Play_Page/New_Game', out]);
    const p = [Module.HEAPF32[out >> 2], Module.HEAPF32[(out >> 2) + 1]];
    Module._free(out);
    return p;
  });
}

const kWindows = [
  // A wide window: bars left and right, the canvas at 1:1 in the middle, twice the pixels.
  { name: 'wide window on a high-DPI screen, mouse', viewport: { width: 1000, height: 480 }, ratio: 2,
    canvas: { left: 100, top: 0, width: 800, height: 480 }, touch: false },
  // A tall window: bars above and below, the canvas at half size. On a touch screen the page
  // first asks to turn it (phone.test.js); the player here plays upright.
  { name: 'tall window, finger', viewport: { width: 400, height: 600 }, ratio: 1,
    canvas: { left: 0, top: 180, width: 400, height: 240 }, touch: true, upright: true },
];

for (const w of kWindows) {
  test('the canvas keeps the game\'s shape and takes presses where they are seen: ' + w.name, async () => {
    const context = await s.startBrowser({ viewport: w.viewport, deviceScaleFactor: w.ratio, hasTouch: w.touch });
    try {
      const page = await s.openGame(context, server.origin + '/?clock=manual');
      const box = await page.evaluate(() => {
        const r = Module.canvas.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height, store: [Module.canvas.width, Module.canvas.height] };
      });
      assert.deepEqual({ left: box.left, top: box.top, width: box.width, height: box.height }, w.canvas);
      assert.deepEqual(box.store, [w.canvas.width * w.ratio, w.canvas.height * w.ratio]);

      if (w.upright) await page.locator('#turn [data-turn=upright]').tap();
      await s.advance(page, 0.25);
      const [x, y] = await newGameDesignPoint(page);
      const scale = w.canvas.width / 800;
      const at = { x: w.canvas.left + x * scale, y: w.canvas.top + y * scale };
      if (w.touch) {
        await page.touchscreen.tap(at.x, at.y);
      } else {
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
        await s.advance(page, 1 / 60);
        await page.mouse.up();
      }
      await s.advance(page, 0.3);
      assert.equal(await s.nodeActive(page, 'Bg1'), true, 'the press reached New game');
    } finally {
      await context.closeAll();
    }
  });
}

test('the music plays in WebAudio once the game has begun', async () => {
  const context = await s.startBrowser();
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    await s.advance(page, 0.25);
    // (Headless Chromium lets a page's audio run before any press, so the press that resumes
    // it in a real browser cannot be seen here.)
    const at = await s.aim(page, 'Title/Play_Page/New_Game');
    await page.mouse.click(at.x, at.y);
    await s.advance(page, 0.3);
    await page.waitForFunction(() => Module.corvina.audioState().context === 'running');
    await page.waitForFunction(() => Module.corvina.audioState().sounding.some((c) => c.endsWith('/bg_music.ogg')));
  } finally {
    await context.closeAll();
  }
});

test('the game\'s pointer picture is the canvas\'s cursor', async () => {
  const context = await s.startBrowser();
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    await s.advance(page, 0.25);
    const cursor = await page.evaluate(() => Module.canvas.style.cursor);
    // The picture's hot spot (2, 2) comes with it.
    assert.match(cursor, /^url\("blob:[^"]+"\) 2 2, auto$/);
  } finally {
    await context.closeAll();
  }
});

// Makes the page hidden or shown as a switch to another tab would.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page stops the game\'s clock and suspends its sound; both come back when shown', async () => {
  const context = await s.startBrowser();
  try {
    // The page's own clock: frames keep coming (headless Chromium draws a hidden page as a
    // shown one), so only the hold can stop the game's time.
    const page = await s.openGame(context, server.origin + '/');
    const at = await s.aim(page, 'Title/Play_Page/New_Game');
    await page.mouse.click(at.x, at.y);
    await page.waitForFunction(() => Module.corvina.audioState().sounding.length > 0 &&
                                      Module.corvina.audioState().context === 'running');
    const clock = () => page.evaluate(() => Module._corvina_clock_seconds());

    await setHidden(page, true);
    await page.waitForFunction(() => Module.corvina.audioState().context === 'suspended');
    const hiddenAt = await clock();
    const frames = await page.evaluate(() => Module._corvina_frames_drawn());
    await page.waitForFunction((n) => Module._corvina_frames_drawn() > n + 20, frames);
    assert.equal(await clock(), hiddenAt, 'no step of the game while hidden');
    // The hold names why it holds.
    assert.deepEqual(await page.evaluate(() => Module.corvina.held()), ['hidden']);

    const shownAt = Date.now();
    await setHidden(page, false);
    await page.waitForFunction(() => Module.corvina.audioState().context === 'running');
    await page.waitForFunction((t) => Module._corvina_clock_seconds() > t + 0.2, hiddenAt);
    const ran = (await clock()) - hiddenAt;
    // The clock goes on from where it stood: what it ran since is no more than the time shown
    // (and one frame), not the time hidden.
    assert.ok(ran <= (Date.now() - shownAt) / 1000 + 1 / 30, 'ran ' + ran + ' s');
  } finally {
    await context.closeAll();
  }
});
