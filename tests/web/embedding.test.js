// The game framed by a portal on another origin: it reports the portal's domain, tells its
// host of its events, and does what the host asks; other windows' messages are ignored and
// malformed ones logged.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before, after } = require('node:test');
const s = require('./support');
const embedding = require('../../web/embedding.js');

const kRepo = path.resolve(__dirname, '../..');
const kGameId = 'corvina_may25';

// --- What the page works out, without a browser --------------------------------------------

const kDomains = [
  { name: 'a page opened directly gives its own host',
    where: { search: '', hostname: 'games.example.org', framed: false }, domain: 'games.example.org' },
  { name: 'in a frame, the top page from ancestorOrigins',
    where: { search: '', hostname: 'cdn.example.net', framed: true,
             ancestorOrigins: ['https://wrapper.example.com', 'https://portal.example.com:8443'],
             referrer: 'https://wrapper.example.com/x' }, domain: 'portal.example.com' },
  { name: 'in a frame without ancestorOrigins, the referrer',
    where: { search: '', hostname: 'cdn.example.net', framed: true, referrer: 'https://portal.example.com/play?id=3' },
    domain: 'portal.example.com' },
  { name: 'in a frame that knows no referrer, its own host',
    where: { search: '', hostname: 'cdn.example.net', framed: true, referrer: '' }, domain: 'cdn.example.net' },
  { name: 'the ?domain= override wins in a frame too',
    where: { search: '?clock=manual&domain=a4g.example', hostname: 'cdn.example.net', framed: true,
             ancestorOrigins: ['https://portal.example.com'] }, domain: 'a4g.example' },
];

for (const c of kDomains) {
  test('the page\'s domain: ' + c.name, () => {
    assert.equal(embedding.pageDomain(c.where), c.domain);
  });
}

const kMessages = [
  { name: 'pause', data: { corvina: 'pause' }, command: 'pause' },
  { name: 'mute', data: { corvina: 'mute' }, command: 'mute' },
  { name: 'an unknown command', data: { corvina: 'dance' }, command: null },
  { name: 'a text', data: 'pause', command: null },
  { name: 'an extra key', data: { corvina: 'pause', then: 'resume' }, command: null },
  { name: 'an array', data: ['pause'], command: null },
  { name: 'null', data: null, command: null },
];

for (const c of kMessages) {
  test('a host\'s message read as a command: ' + c.name, () => {
    assert.equal(embedding.hostCommand(c.data), c.command);
  });
}

// --- The game in a portal's frame, in Chromium ------------------------------------------------

// The portal is on localhost, the game on 127.0.0.1: two origins. The portal frames the game
// and a second page of its own that plays another window; it keeps the messages the game
// sends it.
const kPortal = `<!doctype html><html><body style="margin:0">
<iframe id="game" name="game" width="800" height="480" style="border:0;display:block"></iframe>
<iframe id="other" srcdoc="<p>another window</p>" width="10" height="10"></iframe>
<script>
  window.received = [];
  const game = document.getElementById('game');
  window.addEventListener('message', (e) => { if (e.source === game.contentWindow) received.push(e.data); });
  game.src = new URLSearchParams(location.search).get('game');
  window.tellGame = (data) => game.contentWindow.postMessage(data, '*');
  window.tellGameFromOther = (data) =>
    document.getElementById('other').contentWindow.eval('parent.frames.game.postMessage(' + JSON.stringify(data) + ', "*")');
</script></body></html>`;

// The game's scene with its ad configuration on the local server, listing the portal for
// the cpm service.
function sceneWith(origin) {
  const scene = JSON.parse(fs.readFileSync(path.join(kRepo, 'assets/scene.json'), 'utf8'));
  scene.root.behaviours.push({ type: 'AdHostSettings', fields: {
    maker_host: origin, distribution_host: origin, distribution_game_id: kGameId } });
  return JSON.stringify(scene);
}
const kConfig = JSON.stringify([{ gd_websites: 'gd.example', a4g_websites: 'a4g.example',
  adinplay_websites: 'adinplay.example', cpm_websites: 'localhost', others_ad: '' }]);

let server, browser;
before(async () => {
  server = await s.startServer({
    '/portal.html': (req, res) => { res.writeHead(200, { 'Content-Type': 'text/html' }); res.end(kPortal); },
    ['/' + kGameId + '/Ad_Controller.json']: (req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(kConfig);
    },
    '/configured.json': (req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(sceneWith(server.origin));
    },
  });
  browser = await s.startBrowser({ viewport: { width: 820, height: 520 } });
});
after(async () => {
  await browser.closeAll();
  await server.stop();
});

// The portal page, and the game's frame once its first frame is drawn.
async function openPortal(gameQuery, log) {
  const page = await browser.newPage();
  page.on('console', (m) => log.push(m.text()));
  const portal = server.origin.replace('127.0.0.1', 'localhost');
  const game = s.verbose(server.origin + '/' + gameQuery);
  await page.goto(portal + '/portal.html?game=' + encodeURIComponent(game));
  let frame = null;
  for (let i = 0; i < 300 && !frame; ++i) {
    frame = page.frame({ name: 'game' });
    if (!frame || !frame.url().startsWith(server.origin)) { frame = null; await page.waitForTimeout(50); }
  }
  await frame.waitForFunction(() => window.corvinaFirstFrameAt !== undefined, null, { timeout: 30000 });
  return { page, frame };
}

async function received(page) {
  return page.evaluate(() => window.received.map((m) => m.corvina));
}

test('in a portal\'s frame the game reports the portal\'s domain, and its ad service follows', async () => {
  const log = [];
  const { page, frame } = await openPortal('?scene=/configured.json', log);
  try {
    assert.equal(await frame.evaluate(() => Module.corvinaDomain), 'localhost');
    assert.ok(log.includes('domain_namelocalhost'), log.join(' | '));
    for (let i = 0; i < 200 && !log.includes('json_loaded'); ++i) await page.waitForTimeout(50);
    await frame.evaluate(() => { window.adCalls = []; window.cpm_ad_fun = () => { window.adCalls.push('cpm_ad_fun'); return ''; }; });
    const box = await page.locator('#game').boundingBox();
    const at = await s.aim(frame, 'Title/Play_Page/New_Game');
    await page.mouse.click(box.x + at.x, box.y + at.y);
    await frame.waitForFunction(() => window.adCalls.length > 0);
    assert.deepEqual(await frame.evaluate(() => window.adCalls), ['cpm_ad_fun']);
    // The host heard of the ad break that New game asks for, begun and over, and of the
    // game's start that follows it.
    await page.waitForFunction(() => window.received.length >= 4);
    assert.deepEqual(await received(page), ['ready', 'ad-break-start', 'ad-break-end', 'game-start']);
  } finally {
    await page.close();
  }
});

test('the host pauses, resumes and mutes the game; other windows and malformed messages do not', async () => {
  const log = [];
  const { page, frame } = await openPortal('', log);
  try {
    await page.waitForFunction(() => window.received.length >= 1);
    const clock = () => frame.evaluate(() => Module._corvina_clock_seconds());
    const state = () => frame.evaluate(() => ({ held: Module.corvina.held(), muted: Module.corvina.hostMuted() }));

    await page.evaluate(() => window.tellGame({ corvina: 'pause' }));
    await frame.waitForFunction(() => Module.corvina.held().length > 0);
    const pausedAt = await clock();
    await page.waitForTimeout(400);
    assert.equal(await clock(), pausedAt, 'the clock stands while the host has paused the game');

    // Another window of the portal asks the game to go on: nothing changes.
    await page.evaluate(() => window.tellGameFromOther({ corvina: 'resume' }));
    await page.evaluate(() => window.tellGame('hello'));
    await page.evaluate(() => window.tellGame({ corvina: 'dance' }));
    await page.waitForTimeout(200);
    assert.deepEqual(await state(), { held: ['host'], muted: false });
    const malformed = log.filter((l) => l.startsWith('web: a malformed message from the host page'));
    assert.deepEqual(malformed, ['web: a malformed message from the host page, ignored: "hello"',
      'web: a malformed message from the host page, ignored: {"corvina":"dance"}']);

    await page.evaluate(() => { window.tellGame({ corvina: 'resume' }); window.tellGame({ corvina: 'mute' }); });
    await frame.waitForFunction(() => Module.corvina.hostMuted());
    assert.deepEqual(await state(), { held: [], muted: true });
    await frame.waitForFunction((t) => Module._corvina_clock_seconds() > t, pausedAt);
    await page.evaluate(() => window.tellGame({ corvina: 'unmute' }));
    await frame.waitForFunction(() => !Module.corvina.hostMuted());
  } finally {
    await page.close();
  }
});

test('the example host page hears the game and its buttons pause and resume it', async () => {
  const page = await browser.newPage();
  try {
    const portal = server.origin.replace('127.0.0.1', 'localhost');
    await page.goto(portal + '/host_example.html?game=' + encodeURIComponent(server.origin + '/'));
    await page.waitForFunction(() => document.getElementById('heard').textContent.includes('{"corvina":"ready"}'),
      null, { timeout: 30000 });
    const frame = page.frames().find((f) => f.url().startsWith(server.origin));
    await page.click('button[data-command=pause]');
    await frame.waitForFunction(() => Module.corvina.held().includes('host'));
    await page.click('button[data-command=resume]');
    await frame.waitForFunction(() => Module.corvina.held().length === 0);
  } finally {
    await page.close();
  }
});
