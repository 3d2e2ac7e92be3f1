// Plays a headless script (tests/scripts/**/*.script, docs/scripting.md) in the browser with
// real mouse presses on the page: its taps and drags become mouse actions at the points the
// script would aim at, its waits run the game's clock, and its `expect active`/`expect
// inactive` lines are checked. Everything else a script expects (flags, logs, the save) is the
// headless run's to check; here only the page's own way in counts.
'use strict';

const fs = require('node:fs');
const { aim, advance, nodeActive, reload } = require('./support');

const kFrame = 1 / 60;

// The script's lines for the web platform: a line that starts with a platform in brackets
// ("[web] tap ...", as the test runner reads them) counts only on that platform.
function parse(file) {
  const lines = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((text, i) => {
    let words = text.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    const tag = words.length ? /^\[([a-z]+)\]$/.exec(words[0]) : null;
    if (tag) words = tag[1] === 'web' ? words.slice(1) : [];
    if (words.length) lines.push({ line: i + 1, words });
  });
  return lines;
}

async function point(page, target, where) {
  const at = await aim(page, target);
  if (!at) throw new Error(where + ': nothing to aim at in the page: ' + JSON.stringify(target));
  return at;
}

// `onScreenshot(file)`, when given, is called at each `screenshot FILE` line.
async function play(page, file, { onScreenshot } = {}) {
  const name = require('node:path').basename(file);
  for (const { line, words } of parse(file)) {
    const where = name + ':' + line;
    const [command, ...args] = words;
    if (command === 'quit') return;
    if (command === 'relaunch') {
      // The player closes the page once the save has reached the browser's storage, and comes
      // back to it.
      await page.waitForFunction(() => !Module.corvina.syncing());
      await reload(page);
      continue;
    }
    if (command === 'wait') {
      await advance(page, Number(args[0]));
    } else if (command === 'frames') {
      await advance(page, Number(args[0]) * kFrame);
    } else if (command === 'tap') {
      // "tap PATH", or "tap item N" on the bar's picture of an item.
      const at = await point(page, args[0] === 'item' ? { item: Number(args[1]) } : args[0], where);
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
      await advance(page, kFrame);
      await page.mouse.up();
      await advance(page, kFrame);
    } else if (command === 'press' || command === 'move') {
      const at = await point(page, args[0], where);
      await page.mouse.move(at.x, at.y);
      if (command === 'press') await page.mouse.down();
      await advance(page, kFrame);
    } else if (command === 'release') {
      await page.mouse.up();
      await advance(page, kFrame);
    } else if (command === 'drag') {
      // "drag PATH PATH" and "drag item N PATH": press, twelve moves and the release, a frame
      // after each.
      const byItem = args[0] === 'item';
      const from = await point(page, byItem ? { item: Number(args[1]) } : args[0], where);
      const to = await point(page, byItem ? args[2] : args[1], where);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await advance(page, kFrame);
      for (let i = 1; i <= 12; ++i) {
        await page.mouse.move(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12);
        await advance(page, kFrame);
      }
      await page.mouse.up();
      await advance(page, kFrame);
    } else if (command === 'key' && args[0] === 'back') {
      await page.keyboard.press('Escape');
      await advance(page, kFrame);
    } else if (command === 'screenshot' && onScreenshot) {
      await onScreenshot(args[0], where);
    } else if (command === 'expect' && (args[0] === 'active' || args[0] === 'inactive')) {
      const active = await nodeActive(page, args[1]);
      if (active !== (args[0] === 'active'))
        throw new Error(where + ': expected ' + args[1] + ' ' + args[0] + ', it is ' +
                        (active === null ? 'missing' : active ? 'active' : 'inactive'));
    }
  }
}

// Plays script lines given as text (a few steps of a test) through a file of their own.
async function playText(page, text, options) {
  const os = require('node:os');
  const path = require('node:path');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'corvina-steps-'));
  const file = path.join(dir, 'steps.script');
  fs.writeFileSync(file, text);
  try { await play(page, file, options); } finally { fs.rmSync(dir, { recursive: true, force: true }); }
}

module.exports = { play, playText, parse };
