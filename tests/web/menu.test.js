// The player's kit on the page: the pause menu by mouse, keys and touch (Resume, sound and
// volumes, fullscreen with a phone's landscape lock, graded hints, back to the title, no Quit),
// Space held and the eye button, and the choices kept in the browser's storage.
'use strict';

const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const s = require('./support');

let server;
before(async () => { server = await s.startServer(); });
after(async () => { await server.stop(); });

const kPhone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// The page's orientation lock answers as most browsers do outside an installed app: no. The
// calls are kept for the test.
function refuseOrientationLock() {
  window.corvinaLocksAsked = [];
  if (window.screen && screen.orientation) {
    screen.orientation.lock = function (o) {
      window.corvinaLocksAsked.push(o);
      return Promise.reject(new DOMException('not on this device', 'NotSupportedError'));
    };
  }
}

async function newGame(page, how) {
  await s.advance(page, 0.25);
  await s.tapNode(page, 'Title/Play_Page/New_Game', how);
  await s.advance(page, 1);
  assert.equal(await s.nodeActive(page, 'Bg1'), true, 'a game has begun');
}

async function menuLabels(page) {
  const labels = {};
  for (const name of ['Sound', 'Music', 'Effects', 'Fullscreen'])
    labels[name] = await s.nodeText(page, 'Pause/menu/' + name);
  return labels;
}

// Each console line that is a warning or an error, and every page error.
function troubles(log) {
  return log.filter((l) => /^(Warning|page error)|error/i.test(l));
}

test('the menu by mouse: no Quit, sound and volumes, hints in grades, Title reloads to Resume', async () => {
  const context = await s.startBrowser();
  const log = [];
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual', log);
    await newGame(page, 'mouse');
    await s.tapNode(page, 'Pause/pause_button');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), true, 'the menu is open');
    assert.equal(await s.nodeActive(page, 'Pause/menu/Quit'), false, 'a page is closed by its tab');

    // The first choice of a fresh profile reaches the browser's storage by itself (no save
    // follows it to carry it along): the next visit has it.
    await s.tapNode(page, 'Pause/menu/Sound');
    assert.equal((await page.evaluate(() => Module.corvina.audioState())).master, 0, 'the sound is off');
    await s.tapNode(page, 'Pause/menu/Resume');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), false);
    await s.untilStored(page);
    await s.reload(page);
    await newGame(page, 'mouse');
    await s.tapNode(page, 'Pause/pause_button');
    assert.equal(await s.nodeText(page, 'Pause/menu/Sound'), 'Sound: off');
    assert.equal((await page.evaluate(() => Module.corvina.audioState())).master, 0);

    await s.tapNode(page, 'Pause/menu/music_down');
    await s.tapNode(page, 'Pause/menu/effects_down');
    await s.tapNode(page, 'Pause/menu/effects_down');
    assert.deepEqual(await menuLabels(page),
                     { Sound: 'Sound: off', Music: 'Music 75%', Effects: 'Effects 50%', Fullscreen: 'Fullscreen: off' });

    const hints = [];
    for (let i = 0; i < 3; ++i) {
      await s.tapNode(page, 'Pause/menu/Hint');
      hints.push(await s.nodeText(page, 'Pause/menu/hint_text'));
    }
    assert.equal(new Set(hints).size, 3, 'three grades, each plainer: ' + hints.join(' | '));
    assert.ok(hints.every((h) => h.length > 0));

    // Title is a fresh start of the page, whose title offers Resume.
    const reloaded = page.waitForEvent('load');
    await s.tapNode(page, 'Pause/menu/Title');
    await reloaded;
    await page.waitForFunction(() => window.corvinaFirstFrameAt !== undefined, null, { timeout: 30000 });
    await s.advance(page, 0.25);
    assert.equal(await s.nodeActive(page, 'Title/Play_Page/Resume'), true);
    assert.deepEqual(troubles(log), []);
  } finally {
    await context.closeAll();
  }
});

test('the menu by keys: Escape closes a close-up, then opens and closes the menu; arrows and Enter; Space held', async () => {
  const context = await s.startBrowser();
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    await newGame(page, 'mouse');
    const press = async (key) => { await page.keyboard.press(key); await s.advance(page, 0.1); };

    await s.tapNode(page, 'Bg1/zoom1');
    assert.equal(await s.nodeActive(page, 'zoom_container/zoom1'), true);
    await press('Escape');
    assert.equal(await s.nodeActive(page, 'zoom_container/zoom1'), false, 'Escape closed the close-up');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), false);

    await press('Escape');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), true);
    await press('ArrowDown');
    await press('Enter');
    assert.equal(await s.nodeText(page, 'Pause/menu/Sound'), 'Sound: off', 'Enter pressed the focused Sound');
    // Up from Resume is Title: there is no Quit to land on.
    await press('ArrowUp');
    await press('ArrowUp');
    await press('Escape');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), false, 'Escape resumed');

    await page.keyboard.down('Space');
    await s.advance(page, 0.1);
    assert.equal(await s.nodeActive(page, 'eye/frame1'), true, 'Space held frames what can be tapped');
    await page.keyboard.up('Space');
    await s.advance(page, 0.1);
    assert.equal(await s.nodeActive(page, 'eye/frame1'), false);

    // A Space let go where the page cannot hear it (the page was left meanwhile) frames nothing
    // once the page is back.
    await page.keyboard.down('Space');
    await s.advance(page, 0.1);
    await page.evaluate(() => { window.dispatchEvent(new Event('blur')); });
    await s.advance(page, 0.1);
    assert.equal(await s.nodeActive(page, 'eye/frame1'), false);
    await page.keyboard.up('Space');
  } finally {
    await context.closeAll();
  }
});

test('the menu by touch on a phone: fullscreen with the landscape lock asked, the eye held by a finger', async () => {
  const context = await s.startBrowser(kPhone);
  await context.addInitScript(refuseOrientationLock);
  const log = [];
  try {
    let page = await s.openGame(context, server.origin + '/?clock=manual', log);
    await newGame(page, 'touch');
    await s.tapNode(page, 'Pause/pause_button', 'touch');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), true);
    await s.tapNode(page, 'Pause/menu/Hint', 'touch');
    assert.notEqual(await s.nodeText(page, 'Pause/menu/hint_text'), '');

    await s.tapNode(page, 'Pause/menu/Fullscreen', 'touch');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.waitForFunction(() => window.corvinaLocksAsked.length > 0);
    assert.deepEqual(await page.evaluate(() => window.corvinaLocksAsked), ['landscape']);
    await s.advance(page, 0.1);
    assert.equal(await s.nodeText(page, 'Pause/menu/Fullscreen'), 'Fullscreen: on');

    // The next visit starts out of fullscreen: a browser gives it only shortly after a press
    // (the test's own calls count as presses, so the page is told that none counts). The kept
    // choice comes back at the first touch.
    await s.untilStored(page);
    await page.close();
    await context.addInitScript(() => {
      Object.defineProperty(navigator, 'userActivation', { value: { isActive: false, hasBeenActive: false } });
    });
    page = await s.openGame(context, server.origin + '/?clock=manual', log);
    await s.advance(page, 0.25);
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    await newGame(page, 'touch');
    await page.waitForFunction(() => document.fullscreenElement !== null);

    await s.tapNode(page, 'Pause/pause_button', 'touch');
    await s.tapNode(page, 'Pause/menu/Fullscreen', 'touch');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.equal(await s.nodeText(page, 'Pause/menu/Fullscreen'), 'Fullscreen: off');
    await s.tapNode(page, 'Pause/menu/Resume', 'touch');
    assert.equal(await s.nodeActive(page, 'Pause/menu'), false);

    // The eye frames what can be tapped while a finger rests on it.
    const eye = await s.aim(page, 'eye');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: eye.x, y: eye.y }] });
    await s.advance(page, 0.1);
    assert.equal(await s.nodeActive(page, 'eye/frame1'), true, 'the finger on the eye');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await s.advance(page, 0.1);
    assert.equal(await s.nodeActive(page, 'eye/frame1'), false, 'the finger lifted');
    // The lock's refusal is no failure of the page's.
    assert.deepEqual(troubles(log), []);
  } finally {
    await context.closeAll();
  }
});

test('a browser without the page\'s fullscreen (an iPhone\'s) gets a menu without Fullscreen', async () => {
  const context = await s.startBrowser(kPhone);
  await context.addInitScript(() => {
    for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled'])
      Object.defineProperty(Document.prototype, name, { get: () => false });
  });
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    await newGame(page, 'touch');
    await s.tapNode(page, 'Pause/pause_button', 'touch');
    assert.equal(await s.nodeActive(page, 'Pause/menu/Fullscreen'), false);
    await s.tapNode(page, 'Pause/menu/Hint', 'touch');
    assert.notEqual(await s.nodeText(page, 'Pause/menu/hint_text'), '', 'Hint, moved up, takes the tap');
  } finally {
    await context.closeAll();
  }
});
