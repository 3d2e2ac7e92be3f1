// What the browser tests share: a local server for the site (and any extra answers a test
// wants), Debian's chromium on a fresh profile, and the page's hooks into the game.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const kSite = process.env.CORVINA_WEB_SITE || path.resolve(__dirname, '../../build-web/site');
const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.woff2': 'font/woff2', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// Serves the site on 127.0.0.1 at a free port; `routes` answers chosen paths first
// (path -> function(req, res)).
async function startServer(routes = {}) {
  const server = http.createServer((req, res) => {
    // The game's servers are on other origins than the page; they let its requests through.
    res.setHeader('Access-Control-Allow-Origin', '*');
    const url = new URL(req.url, 'http://127.0.0.1');
    const route = routes[url.pathname];
    if (route) return route(req, res);
    const file = path.join(kSite, path.normalize(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(kSite) || !fs.existsSync(file)) {
      res.writeHead(404);
      return res.end('not found');
    }
    res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.origin = 'http://127.0.0.1:' + server.address().port;
  server.stop = () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); });
  return server;
}

function chromiumPath() {
  return process.env.CORVINA_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

const kFlags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// A browser on a profile of its own; close() also removes the profile.
// `options` may change the window (viewport, deviceScaleFactor, hasTouch).
async function startBrowser(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'corvina-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: kFlags,
    viewport: { width: 800, height: 480 }, deviceScaleFactor: 1, ...options,
  });
  context.closeAll = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

// The address with ?verbose added: the game's log on the console.
function verbose(url) {
  const u = new URL(url);
  u.searchParams.set('verbose', '');
  return u.href;
}

// Opens the page and waits until the game has drawn its first frame. `log` collects the
// page's console lines: the game's log, which a page opened with ?verbose gives.
async function openGame(context, url, log = []) {
  const page = await context.newPage();
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  await page.goto(verbose(url));
  await page.waitForFunction(() => window.corvinaFirstFrameAt !== undefined, null, { timeout: 30000 });
  return page;
}

async function reload(page) {
  await page.reload();
  await page.waitForFunction(() => window.corvinaFirstFrameAt !== undefined, null, { timeout: 30000 });
}

// Whether the node at a slash path is showing: true, false, or null when there is none.
async function nodeActive(page, nodePath) {
  const v = await page.evaluate((p) => Module.ccall('corvina_node_active', 'number', ['string'], [p]), nodePath);
  return v < 0 ? null : v === 1;
}

// The text the node at a slash path shows ("" when it has none).
async function nodeText(page, nodePath) {
  return page.evaluate((p) => Module.ccall('corvina_node_text', 'string', ['string'], [p]), nodePath);
}

// The client pixel a headless script's command aims at: a node path, or {item: N} for the
// bar's picture of an item. Null when there is nothing to aim at.
async function aim(page, target) {
  return page.evaluate((t) => {
    const out = Module._malloc(8);
    try {
      const ok = typeof t === 'string'
        ? Module.ccall('corvina_aim_node', 'number', ['string', 'number'], [t, out])
        : Module._corvina_aim_item(t.item, out);
      if (!ok) return null;
      const x = Module.HEAPF32[out >> 2], y = Module.HEAPF32[(out >> 2) + 1];
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left + x * r.width / 800, y: r.top + y * r.height / 480 };
    } finally {
      Module._free(out);
    }
  }, target);
}

// Runs the game for `seconds` of its own clock (manual-clock pages only).
async function advance(page, seconds) {
  await page.evaluate((s) => Module._corvina_advance(s), seconds);
}

// Presses and releases the node at a slash path as a player would, with the mouse or a finger
// (`how`: 'mouse' or 'touch'), then runs the game a little (manual-clock pages only).
async function tapNode(page, nodePath, how = 'mouse') {
  const at = await aim(page, nodePath);
  if (!at) throw new Error('nothing to tap at ' + nodePath);
  if (how === 'touch') {
    await page.touchscreen.tap(at.x, at.y);
  } else {
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await advance(page, 1 / 60);
    await page.mouse.up();
  }
  await advance(page, 0.3);
}

// Waits until the page's writes to IndexedDB have ended, so that a reload finds them.
async function untilStored(page) {
  await page.waitForFunction(() => !Module.corvina.syncing());
}

module.exports = { verbose, startServer, startBrowser, openGame, reload, nodeActive, nodeText, aim, advance,
  tapNode, untilStored, kSite };
