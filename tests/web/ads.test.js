// The ad configuration in the browser: fetched from a local server with the browser's own
// fetch, it picks the page function by the page's domain; a server that is down or never
// answers does not hold the game up.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { test, before, after } = require('node:test');
const s = require('./support');

const kRepo = path.resolve(__dirname, '../..');
const kGameId = 'corvina_may25';

// The game's scene with its ad servers set to the ones given.
function sceneWith(hosts) {
  const scene = JSON.parse(fs.readFileSync(path.join(kRepo, 'assets/scene.json'), 'utf8'));
  scene.root.behaviours.push({ type: 'AdHostSettings', fields: {
    maker_host: hosts.maker, distribution_host: hosts.distribution, distribution_game_id: kGameId } });
  return JSON.stringify(scene);
}

function json(res, body) {
  res.writeHead(200, { 'Content-Type': 'application/json' });
  res.end(body);
}

// A port on which nothing listens.
async function closedPort() {
  const probe = net.createServer();
  await new Promise((r) => probe.listen(0, '127.0.0.1', r));
  const port = probe.address().port;
  await new Promise((r) => probe.close(r));
  return port;
}

const kConfig = JSON.stringify([{ gd_websites: 'gd.example', a4g_websites: 'play.a4g.example',
  adinplay_websites: 'adinplay.example', cpm_websites: '127.0.0.1', others_ad: '' }]);

// Page functions that record their calls, in place of the page's stand-ins.
const kRecorder = () => {
  window.adCalls = [];
  for (const name of ['cpm_ad_fun', 'a4g_ad_fun', 'adinplay_ad_fun'])
    window[name] = () => { window.adCalls.push(name); return ''; };
};

let server, silent, big, missing, browser, hanging = 0;
before(async () => {
  const down = 'http://127.0.0.1:' + (await closedPort());
  silent = await s.startServer({ '/games/Vessa3D/JSON/Ad_Controller.json': () => { ++hanging; } });
  server = await s.startServer({
    ['/' + kGameId + '/Ad_Controller.json']: (req, res) => json(res, kConfig),
    '/configured.json': (req, res) => json(res, sceneWith({ maker: server.origin, distribution: server.origin })),
    // The distribution service down, the maker's host taking the request and never answering.
    '/stalled.json': (req, res) => json(res, sceneWith({ maker: silent.origin, distribution: down })),
    '/oversized.json': (req, res) => json(res, sceneWith({ maker: down, distribution: big.origin })),
    '/missing.json': (req, res) => json(res, sceneWith({ maker: down, distribution: missing.origin })),
  });
  // A configuration larger than the game takes, and a server that has none (HTTP 404).
  big = await s.startServer({ ['/' + kGameId + '/Ad_Controller.json']:
    (req, res) => json(res, JSON.stringify([{ cpm_websites: 'x'.repeat(300 * 1024) }])) });
  missing = await s.startServer();
  browser = await s.startBrowser();
  await browser.addInitScript(kRecorder);
});
after(async () => {
  await browser.closeAll();
  for (const x of [server, silent, big, missing]) await x.stop();
});

async function untilLogged(page, log, text) {
  for (let i = 0; i < 600 && !log.some((l) => l.includes(text)); ++i) await s.advance(page, 1 / 60);
  assert.ok(log.some((l) => l.includes(text)), 'the game logged ' + text);
}

async function newGame(page) {
  const at = await s.aim(page, 'Title/Play_Page/New_Game');
  await page.mouse.click(at.x, at.y);
  await s.advance(page, 0.3);
}

const kCases = [
  { name: 'the page on 127.0.0.1, listed for cpm', query: '', calls: ['cpm_ad_fun'] },
  { name: 'a page on a domain listed for a4g', query: '&domain=play.a4g.example', calls: ['a4g_ad_fun'] },
];

for (const c of kCases) {
  test('the ad configuration picks the page function: ' + c.name, async () => {
    const log = [];
    const p = await s.openGame(browser, server.origin + '/?clock=manual&scene=/configured.json' + c.query, log);
    await untilLogged(p, log, 'json_loaded');
    await newGame(p);
    assert.deepEqual(await p.evaluate(() => window.adCalls), c.calls);
    await p.close();
  });
}

test('a server that is down or never answers does not hold the game up', async () => {
  const log = [];
  const page = await s.openGame(browser, server.origin + '/?clock=manual&scene=/stalled.json', log);
  await untilLogged(page, log, 'not_load_json');
  for (let i = 0; i < 600 && hanging === 0; ++i) await s.advance(page, 1 / 60);
  assert.ok(hanging > 0, 'the second try reached the server that never answers');
  // The page keeps drawing and the game keeps playing while that request is open.
  const drawn = await page.evaluate(() => Module._corvina_frames_drawn());
  await newGame(page);
  assert.equal(await s.nodeActive(page, 'Bg1'), true);
  await page.waitForFunction((n) => Module._corvina_frames_drawn() > n + 5, drawn);
  assert.ok(!log.some((l) => l.includes('json_loaded')));
  await page.close();
});

// The browser's fetch ends a request as the desktop's transport does.
const kEnds = [
  { name: 'a reply over the size cap is refused', scene: '/oversized.json', logged: 'reply refused' },
  { name: 'an HTTP error status is a completed request', scene: '/missing.json', logged: 'unreadable reply (HTTP 404' },
];

for (const c of kEnds) {
  test('the browser fetch: ' + c.name, async () => {
    const log = [];
    const page = await s.openGame(browser, server.origin + '/?clock=manual&scene=' + c.scene, log);
    await untilLogged(page, log, c.logged);
    // The first try reached its server, so there is no second one.
    assert.equal(log.filter((l) => l.includes('not_load_json')).length, 0);
    await page.close();
  });
}

// A page function that is missing or throws is logged, and the game goes on.
const kBrokenPages = [
  { name: 'missing', breakIt: () => { delete window.cpm_ad_fun; }, logged: 'web: the page has no function cpm_ad_fun' },
  { name: 'throwing', breakIt: () => { window.cpm_ad_fun = () => { throw new Error('no ads today'); }; },
    logged: 'web: the page function cpm_ad_fun failed: Error: no ads today' },
];

for (const c of kBrokenPages) {
  test('a page function that is ' + c.name + ' is logged and the game goes on', async () => {
    const log = [];
    const page = await s.openGame(browser, server.origin + '/?clock=manual&scene=/configured.json', log);
    await untilLogged(page, log, 'json_loaded');
    await page.evaluate(c.breakIt);
    await newGame(page);
    assert.ok(log.includes(c.logged), 'logged: ' + c.logged);
    assert.equal(await s.nodeActive(page, 'Bg1'), true);
    await page.close();
  });
}
