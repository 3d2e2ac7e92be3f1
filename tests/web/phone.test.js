// A phone held upright and turned: the prompt to turn it covers the page and holds the game; a
// phone turned mid-game goes on where it was; taps land where they are seen either way, also
// after "Play upright"; a narrow window with a mouse gets no prompt.
'use strict';

const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const s = require('./support');

let server;
before(async () => { server = await s.startServer(); });
after(async () => { await server.stop(); });

const kUpright = { width: 390, height: 844 };
const kSideways = { width: 844, height: 390 };

// Turns the phone: the page's new size, and once the canvas has been laid out for it (the
// letterboxed 800 x 480 shape, full width or full height).
async function turn(page, size) {
  await page.setViewportSize(size);
  await page.waitForFunction(([w, h]) => {
    const r = Module.canvas.getBoundingClientRect();
    const scale = Math.min(w / 800, h / 480);
    return innerWidth === w && innerHeight === h && r.width === Math.floor(800 * scale);
  }, [size.width, size.height]);
}
async function promptShown(page) {
  return page.evaluate(() => !document.getElementById('turn').hidden);
}
async function held(page) {
  return page.evaluate(() => Module.corvina.held());
}
// Taps the node where the player sees it and waits until the game has had a few frames.
async function tapSeen(page, path) {
  const at = await s.aim(page, path);
  assert.ok(at, 'nothing to tap at ' + path);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForFunction((n) => Module._corvina_frames_drawn() > n + 5,
                             await page.evaluate(() => Module._corvina_frames_drawn()));
}
// Waits until the game's own clock has run `seconds` more.
async function runFor(page, seconds) {
  const from = await page.evaluate(() => Module._corvina_clock_seconds());
  await page.waitForFunction(([t, d]) => Module._corvina_clock_seconds() >= t + d, [from, seconds]);
}
async function untilActive(page, path, on) {
  await page.waitForFunction(([p, want]) => Module.ccall('corvina_node_active', 'number', ['string'], [p]) === want,
                             [path, on ? 1 : 0]);
}

test('a phone held upright is asked to turn; turned, and turned again mid-game, it goes on where it was', async () => {
  const context = await s.startBrowser({ viewport: kUpright, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  try {
    // The page's own clock, so that the hold is what stops the game.
    const page = await s.openGame(context, server.origin + '/');
    assert.equal(await promptShown(page), true, 'the prompt covers the upright page');
    assert.match(await page.locator('#turn').innerText(), /Turn your phone/);
    assert.deepEqual(await held(page), ['upright']);
    // A tap where New game is seen meets the prompt, not the game.
    await tapSeen(page, 'Title/Play_Page/New_Game');
    assert.equal(await s.nodeActive(page, 'Title'), true);

    await turn(page, kSideways);
    await page.waitForFunction(() => document.getElementById('turn').hidden);
    assert.deepEqual(await held(page), []);
    await tapSeen(page, 'Title/Play_Page/New_Game');
    await untilActive(page, 'Bg1', true);
    await runFor(page, 1.1);  // the room change keeps taps off for a moment
    await tapSeen(page, 'Bg1/zoom1');
    await untilActive(page, 'zoom_container/zoom1', true);

    // Turned upright mid-game: the prompt, and the game's clock stands still.
    await turn(page, kUpright);
    await page.waitForFunction(() => !document.getElementById('turn').hidden);
    assert.deepEqual(await held(page), ['upright']);
    const clockAt = await page.evaluate(() => Module._corvina_clock_seconds());
    const frames = await page.evaluate(() => Module._corvina_frames_drawn());
    await page.waitForFunction((n) => Module._corvina_frames_drawn() > n + 20, frames);
    assert.equal(await page.evaluate(() => Module._corvina_clock_seconds()), clockAt, 'no step while asking');

    // Turned back: the close-up is still open, the clock runs on, and a tap on its close
    // button lands.
    await turn(page, kSideways);
    await page.waitForFunction(() => document.getElementById('turn').hidden);
    assert.equal(await s.nodeActive(page, 'zoom_container/zoom1'), true, 'it goes on where it was');
    await runFor(page, 0.4);
    await tapSeen(page, 'zoom_container/zoom_close');
    await untilActive(page, 'zoom_container/zoom1', false);
  } finally {
    await context.closeAll();
  }
});

test('"Play upright" sends the prompt away, and taps land where they are seen on the upright page', async () => {
  const context = await s.startBrowser({ viewport: kUpright, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  try {
    const page = await s.openGame(context, server.origin + '/');
    await page.locator('#turn [data-turn=upright]').tap();
    await page.waitForFunction(() => document.getElementById('turn').hidden);
    assert.deepEqual(await held(page), []);
    await tapSeen(page, 'Title/Play_Page/New_Game');
    await untilActive(page, 'Bg1', true);
    await runFor(page, 1.1);
    await tapSeen(page, 'Bg1/zoom1');
    await untilActive(page, 'zoom_container/zoom1', true);
    // It stays away when the phone is turned sideways and back.
    await turn(page, kSideways);
    await turn(page, kUpright);
    await runFor(page, 0.1);
    assert.equal(await promptShown(page), false);
    assert.deepEqual(await held(page), []);
  } finally {
    await context.closeAll();
  }
});

test('"Full screen" on the prompt asks for the fullscreen and the landscape lock', async () => {
  const context = await s.startBrowser({ viewport: kUpright, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await context.addInitScript(() => {
    window.corvinaLocksAsked = [];
    screen.orientation.lock = function (o) { window.corvinaLocksAsked.push(o); return Promise.resolve(); };
  });
  try {
    const page = await s.openGame(context, server.origin + '/');
    await page.locator('#turn [data-turn=fullscreen]').tap();
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.waitForFunction(() => window.corvinaLocksAsked.length > 0);
    assert.deepEqual(await page.evaluate(() => window.corvinaLocksAsked), ['landscape']);
    // The button has done its part. Headless Chromium does not turn its window as a phone
    // would; turned, the game goes on and keeps the fullscreen as its choice.
    assert.equal(await page.locator('#turn [data-turn=fullscreen]').isHidden(), true);
    await turn(page, kSideways);
    await page.waitForFunction(() => {
      try { return FS.readFile('/data/settings.txt', { encoding: 'utf8' }).includes('fullscreen on'); }
      catch (e) { return false; }
    });
  } finally {
    await context.closeAll();
  }
});

test('a narrow window with a mouse gets no prompt', async () => {
  const context = await s.startBrowser({ viewport: { width: 400, height: 700 } });
  try {
    const page = await s.openGame(context, server.origin + '/');
    assert.equal(await promptShown(page), false);
    assert.deepEqual(await held(page), []);
  } finally {
    await context.closeAll();
  }
});
