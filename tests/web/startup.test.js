// How the page starts: quietly on a normal load, with saves in memory when the browser keeps
// no storage, and with its "could not start" message when anything needed fails.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before, after } = require('node:test');
const s = require('./support');
const { playText } = require('./script_player');

let server;
before(async () => {
  server = await s.startServer({
    '/missing/corvina_web.wasm': (req, res) => { res.writeHead(404); res.end(); },
    '/missing/corvina_web.data': (req, res) => { res.writeHead(404); res.end(); },
    '/missing/corvina_web.js': (req, res) => { res.writeHead(404); res.end(); },
    '/broken_scene.json': (req, res) => { res.writeHead(200, { 'Content-Type': 'application/json' }); res.end('{"root": 3}'); },
    // The close-up views built after the first frame, away from the container they name.
    '/broken_later_scene.json': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end('{"root": {"name": "Canvas", "children": [{"include": "scene/zoom_views.json", "later": true}]}}');
    },
  });
});
after(async () => { await server.stop(); });

// The page's console, kept with each line's kind.
function consoleOf(page) {
  const lines = [];
  page.on('console', (m) => lines.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => lines.push({ type: 'error', text: 'page error: ' + e.message }));
  return lines;
}

test('a normal load prints no error or warning, and ?verbose gives the game\'s log', async () => {
  const context = await s.startBrowser();
  try {
    const quiet = await context.newPage();
    const lines = consoleOf(quiet);
    await quiet.goto(server.origin + '/');
    await quiet.waitForFunction(() => window.corvinaFirstFrameAt !== undefined);
    // Time for the ad configuration's requests to end, and a game begun.
    await quiet.waitForTimeout(1500);
    const at = await s.aim(quiet, 'Title/Play_Page/New_Game');
    await quiet.mouse.click(at.x, at.y);
    await quiet.waitForFunction(() => Module.ccall('corvina_node_active', 'number', ['string'], ['Bg1']) === 1);
    assert.deepEqual(lines, []);

    const log = [];
    await s.openGame(context, server.origin + '/', log);
    assert.ok(log.includes('domain_name127.0.0.1'), 'the game\'s log with ?verbose: ' + log.join(' | '));
  } finally {
    await context.closeAll();
  }
});

test('without IndexedDB the game plays with saves in memory and says so once', async () => {
  const context = await s.startBrowser();
  try {
    // As a browser policy that switches the storage off leaves the page.
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
    });
    const log = [];
    const page = await s.openGame(context, server.origin + '/?clock=manual', log);
    assert.equal(await page.evaluate(() => Module.corvina.storageKept()), false);
    const notice = await page.evaluate(() => ({ text: document.getElementById('notice').textContent,
      shown: document.getElementById('notice').classList.contains('shown') }));
    assert.deepEqual(notice, { text: 'Progress will not be kept: this browser keeps no storage for the page.', shown: true });
    await playText(page, 'wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\nexpect active Bg1\n' +
                         'tap Bg1/obj1\nwait 1.05\n');
    assert.ok(await s.aim(page, { item: 1 }), 'item 1 is in the bar');
    // The save is in memory, and nothing tried to write it to a storage that is not there.
    assert.ok(await page.evaluate(() => FS.readdir('/data').length > 2), 'the save is in /data');
    assert.equal(await page.evaluate(() => Module.corvina.syncing()), false);
    const said = log.filter((l) => l.includes('progress will not be kept'));
    assert.equal(said.length, 1, said.join('\n'));
    assert.equal(log.filter((l) => l.startsWith('page error')).length, 0, log.join('\n'));
  } finally {
    await context.closeAll();
  }
});

const kFailures = [
  { name: 'the wasm file missing', route: '/missing/corvina_web.wasm' },
  { name: 'the data file missing', route: '/missing/corvina_web.data' },
  { name: 'the game script missing', route: '/missing/corvina_web.js' },
  { name: 'a scene that does not load', query: '?scene=/broken_scene.json' },
  { name: 'a part built after the first frame that does not load', query: '?scene=/broken_later_scene.json' },
];

for (const c of kFailures) {
  test('a failed start shows the page\'s message instead of the bar: ' + c.name, async () => {
    const context = await s.startBrowser();
    try {
      if (c.route) {
        // The page as served, with the one file taken from the folder that lacks it.
        const file = path.basename(c.route);
        await context.route('**/' + file, (route) => route.continue({ url: server.origin + c.route }));
      }
      const page = await context.newPage();
      await page.goto(server.origin + '/' + (c.query || ''));
      await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'),
        null, { timeout: 20000 });
      const shown = await page.evaluate(() => {
        const loading = document.getElementById('loading');
        return { text: loading.querySelector('.text').textContent, visible: getComputedStyle(loading).display !== 'none',
                 bar: getComputedStyle(loading.querySelector('.bar')).display };
      });
      assert.deepEqual(shown, { text: 'The game could not start.', visible: true, bar: 'none' });
    } finally {
      await context.closeAll();
    }
  });
}

test('the loading bar follows everything that loads, not only the data', async () => {
  const context = await s.startBrowser();
  try {
    // The wasm held back until the data has long come.
    let release;
    const held = new Promise((r) => { release = r; });
    await context.route('**/corvina_web.wasm', async (route) => { await held; await route.continue(); });
    const page = await context.newPage();
    await page.goto(server.origin + '/?clock=manual');
    await page.waitForFunction(() => Module.dataFileDownloads &&
      Object.values(Module.dataFileDownloads).every((d) => d.loaded >= d.total));
    await page.waitForTimeout(300);
    const width = () => page.evaluate(() => parseFloat(document.querySelector('#loading .fill').style.width) || 0);
    const waiting = await width();
    assert.ok(waiting > 0 && waiting < 70, 'the bar while the wasm has not come: ' + waiting + '%');
    release();
    await page.waitForFunction(() => window.corvinaFirstFrameAt !== undefined);
    assert.equal(await width(), 100);
  } finally {
    await context.closeAll();
  }
});
