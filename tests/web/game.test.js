// The game in Chromium from the page we ship: the title as the desktop draws it, the whole
// demo played with the mouse, and saves that outlive a reload.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { test, before, after } = require('node:test');
const s = require('./support');
const { play, playText } = require('./script_player');

const kRepo = path.resolve(__dirname, '../..');
const kNative = process.env.CORVINA_NATIVE || path.join(kRepo, 'build/corvina');

let server, browser;
before(async () => {
  server = await s.startServer({
    '/desktop_title.png': (req, res) => { res.writeHead(200, { 'Content-Type': 'image/png' }); res.end(server.desktopTitle); },
    '/desktop_picture.png': (req, res) => { res.writeHead(200, { 'Content-Type': 'image/png' }); res.end(server.desktopPicture); },
  });
});
after(async () => { await server.stop(); });

async function freshBrowser() {
  if (browser) await browser.closeAll();
  browser = await s.startBrowser();
  return browser;
}
after(async () => { if (browser) await browser.closeAll(); });

// How far the canvas is from a desktop picture served at `address`: the mean difference
// (0 to 1) and the share of pixels more than a quarter off.
async function differenceFrom(page, address) {
  return page.evaluate(async (src) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = 800; c.height = 480;
    const x = c.getContext('2d');
    x.drawImage(img, 0, 0);
    const want = x.getImageData(0, 0, 800, 480).data;
    x.drawImage(Module.canvas, 0, 0, 800, 480);
    const got = x.getImageData(0, 0, 800, 480).data;
    let sum = 0, far = 0;
    for (let i = 0; i < want.length; i += 4) {
      const d = Math.max(Math.abs(want[i] - got[i]), Math.abs(want[i + 1] - got[i + 1]), Math.abs(want[i + 2] - got[i + 2]));
      sum += d;
      if (d > 64) ++far;
    }
    return { mean: sum / (want.length / 4) / 255, far: far / (want.length / 4) };
  }, address);
}

// The canvas shows the frame the game has just stepped to.
async function drawn(page) {
  const n = await page.evaluate(() => Module._corvina_frames_drawn());
  await page.waitForFunction((before) => Module._corvina_frames_drawn() > before, n);
}

test('rooms and close-ups look as the desktop draws them', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'corvina-rooms-'));
  const script = path.join(work, 'pictures.script');
  fs.writeFileSync(script, ['wait 0.25', 'tap Title/Play_Page/New_Game', 'wait 0.6',
    'screenshot ' + path.join(work, 'hall.png'), 'tap Bg1/obj1', 'wait 1.05', 'tap Bg1/zoom1',
    'wait 0.6', 'screenshot ' + path.join(work, 'cabinet.png'), ''].join('\n'));
  fs.mkdirSync(path.join(work, 'data'));
  execFileSync(kNative, ['--headless', '--script', script, '--data-dir', path.join(work, 'data')], { stdio: 'ignore' });
  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  const seen = [];
  await play(page, script, { onScreenshot: async (file, where) => {
    server.desktopPicture = fs.readFileSync(file);
    await drawn(page);
    const diff = await differenceFrom(page, '/desktop_picture.png?' + seen.length);
    seen.push(path.basename(file));
    assert.ok(diff.mean < 0.01 && diff.far < 0.01, where + ': ' + JSON.stringify(diff));
  } });
  fs.rmSync(work, { recursive: true, force: true });
  assert.deepEqual(seen, ['hall.png', 'cabinet.png']);
});

test('the title looks as the desktop draws it', async () => {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'corvina-title-'));
  const png = path.join(data, 'title.png');
  // The web's title: the desktop's has a Quit button that a page has no use for.
  execFileSync(kNative, ['--screenshot', png, '--platform', 'web', '--data-dir', data], { stdio: 'ignore' });
  server.desktopTitle = fs.readFileSync(png);
  fs.rmSync(data, { recursive: true, force: true });

  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  // The desktop's picture is of the second frame.
  await s.advance(page, 1 / 60);
  await drawn(page);
  // Compares the canvas with the desktop's picture of the same first frames, in the page.
  const diff = await differenceFrom(page, '/desktop_title.png');
  // Text edges differ between the two font rasterisers; everything else matches closely.
  assert.ok(diff.mean < 0.01, 'mean difference ' + diff.mean);
  assert.ok(diff.far < 0.01, 'share of far-off pixels ' + diff.far);
});

test('a collected item is still in the bar after a reload', async () => {
  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  const playLines = async (text) => {
    const file = path.join(os.tmpdir(), 'corvina-steps-' + process.pid + '.script');
    fs.writeFileSync(file, text);
    try { await play(page, file); } finally { fs.rmSync(file, { force: true }); }
  };
  await playLines('wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\nexpect active Bg1\n' +
                  'tap Bg1/obj1\nwait 1.05\n');
  await page.waitForFunction(() => !Module.corvina.syncing());
  await s.reload(page);
  await playLines('wait 0.25\nexpect active Title/Play_Page/Resume\ntap Title/Play_Page/Resume\n' +
                  'wait 0.3\nexpect active Bg1\n');
  assert.ok(await s.aim(page, { item: 1 }), 'item 1 is in the bar');
});

test('a reload 20 ms after a step keeps it', async () => {
  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  await playText(page, 'wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\ntap Bg1/obj1\nwait 1.05\n');
  // The page is reloaded 20 ms after the step, the write to the browser's storage perhaps
  // still running.
  await page.waitForTimeout(20);
  await s.reload(page);
  await playText(page, 'wait 0.25\nexpect active Title/Play_Page/Resume\ntap Title/Play_Page/Resume\n' +
                       'wait 0.3\nexpect active Bg1\n');
  assert.ok(await s.aim(page, { item: 1 }), 'item 1 is in the bar');
});

test('a step is kept when the page goes before the browser storage has it', async () => {
  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  const playLines = async (text) => {
    const file = path.join(os.tmpdir(), 'corvina-steps-' + process.pid + '.script');
    fs.writeFileSync(file, text);
    try { await play(page, file); } finally { fs.rmSync(file, { force: true }); }
  };
  await playLines('wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\nexpect active Bg1\n');
  await page.waitForFunction(() => !Module.corvina.syncing());
  // From now on no write reaches IndexedDB, as if each were still under way when the page goes.
  await page.evaluate(() => { IDBObjectStore.prototype.put = function () { return {}; }; });
  await playLines('tap Bg1/obj1\nwait 1.05\n');
  await s.reload(page);
  await playLines('wait 0.25\nexpect active Title/Play_Page/Resume\ntap Title/Play_Page/Resume\n' +
                  'wait 0.3\nexpect active Bg1\n');
  assert.ok(await s.aim(page, { item: 1 }), 'item 1 is in the bar');
});

test('a new game does not bring back the saved game after a reload', async () => {
  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  const playLines = async (text) => {
    const file = path.join(os.tmpdir(), 'corvina-steps-' + process.pid + '.script');
    fs.writeFileSync(file, text);
    try { await play(page, file); } finally { fs.rmSync(file, { force: true }); }
  };
  await playLines('wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\ntap Bg1/obj1\nwait 1.05\n');
  await page.waitForFunction(() => !Module.corvina.syncing());
  await s.reload(page);
  // The new game deletes the save, and nothing is saved before the player leaves.
  await playLines('wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\nexpect active Bg1/obj1\n');
  await page.waitForFunction(() => !Module.corvina.syncing());
  await s.reload(page);
  await s.advance(page, 0.25);
  assert.equal(await s.nodeActive(page, 'Title'), true);
  assert.equal(await s.nodeActive(page, 'Title/Play_Page/Resume'), false);
});

test('two tabs on one profile: the later save wins whole', async () => {
  const context = await freshBrowser();
  const first = await s.openGame(context, server.origin + '/?clock=manual');
  const second = await s.openGame(context, server.origin + '/?clock=manual');
  const steps = async (page, text) => {
    const file = path.join(os.tmpdir(), 'corvina-steps-' + process.pid + '.script');
    fs.writeFileSync(file, text);
    try { await play(page, file); } finally { fs.rmSync(file, { force: true }); }
    await page.waitForFunction(() => !Module.corvina.syncing());
  };
  await steps(first, 'wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\ntap Bg1/obj1\nwait 1.05\n');
  // The second tab plays on from its own start: the key into the chest, the tile taken.
  await steps(second, 'wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\ntap Bg1/obj1\nwait 1.05\n' +
                      'drag item 1 Bg1/board1\nwait 0.8\ntap Bg1/obj2\nwait 1.05\n');
  const log = [];
  const third = await s.openGame(context, server.origin + '/?clock=manual', log);
  await steps(third, 'wait 0.25\ntap Title/Play_Page/Resume\nwait 0.3\nexpect active Bg1\n');
  assert.ok(log.includes('load game'), 'the save was read whole');
  assert.ok(await s.aim(third, { item: 2 }), 'the second tab\'s tile is in the bar');
  assert.equal(await s.aim(third, { item: 1 }), null, 'the first tab\'s key is not');
});

test('the whole demo plays to the end screen with the mouse, and the end leaves no save', async () => {
  const context = await freshBrowser();
  // New tabs are noted instead of opened: the machine has no way out to the maker's site.
  await context.addInitScript(() => {
    window.openedTabs = [];
    window.open = (address, target) => { window.openedTabs.push([address, target]); return null; };
  });
  const page = await s.openGame(context, server.origin + '/?clock=manual');
  await play(page, path.join(kRepo, 'tests/scripts/interaction/game_full.script'));
  assert.equal(await s.nodeActive(page, 'GameComplete'), true);
  // What a framing host is told ("game-end") follows the end screen.
  await drawn(page);
  assert.equal(await page.evaluate(() => Module.corvinaPhaseNow), 'ended');
  // The end screen's web site button, through the game's new-tab script text.
  assert.deepEqual(await page.evaluate(() => window.openedTabs), [['https://games.corvina.example/', '_blank']]);
  await page.waitForFunction(() => !Module.corvina.syncing());
  await s.reload(page);
  await s.advance(page, 0.25);
  assert.equal(await s.nodeActive(page, 'Title'), true);
  assert.equal(await s.nodeActive(page, 'Title/Play_Page/Resume'), false);
});

test('a save replaced by a rename stays gone once deleted', async () => {
  const page = await s.openGame(await freshBrowser(), server.origin + '/?clock=manual');
  // What the game's save and reset do to the file system: write beside, rename over, delete.
  const after = await page.evaluate(() => {
    FS.writeFile('/data/probe.txt', 'old');
    FS.writeFile('/data/probe.txt.tmp', 'new');
    FS.rename('/data/probe.txt.tmp', '/data/probe.txt');
    const replaced = FS.readFile('/data/probe.txt', { encoding: 'utf8' });
    FS.unlink('/data/probe.txt');
    return { replaced, exists: FS.analyzePath('/data/probe.txt').exists };
  });
  assert.deepEqual(after, { replaced: 'new', exists: false });
});
