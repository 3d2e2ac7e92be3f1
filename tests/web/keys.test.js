// Keyboard play in the page: the browser's own key events reach the game by their names. Tab
// moves the focus and Enter taps what it holds, the arrows walk between the rooms, and the keys
// the game takes stay away from the page (Tab does not leave the canvas for the browser's own
// focus). The golden path with keys alone is a headless script that also runs in wasm
// (tests/scripts/interaction/game_full_keys.script); this is the page's way in.
'use strict';

const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const s = require('./support');

let server;
before(async () => { server = await s.startServer(); });
after(async () => { await server.stop(); });

test('keys alone: Tab and Enter start a game, the arrows walk, Tab stays with the game', async () => {
  const context = await s.startBrowser();
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    const press = async (key) => { await page.keyboard.press(key); await s.advance(page, 0.1); };
    await s.advance(page, 0.25);
    // On the title Tab moves over its buttons; the first is New game.
    await press('Tab');
    await press('Enter');
    await s.advance(page, 1);
    assert.equal(await s.nodeActive(page, 'Bg1'), true, 'Tab and Enter pressed New game');
    assert.equal(await page.evaluate(() => document.activeElement === document.body ||
                                           document.activeElement.tagName === 'CANVAS'), true,
                 'the browser moved no focus of its own');
    await press('ArrowRight');
    await s.advance(page, 0.5);
    assert.equal(await s.nodeActive(page, 'Bg2'), true, 'the right arrow walked to the study');
    await press('ArrowLeft');
    await s.advance(page, 0.5);
    assert.equal(await s.nodeActive(page, 'Bg1'), true, 'the left arrow walked back');
  } finally {
    await context.closeAll();
  }
});
