// After one visit the game starts and plays with no network, from its service worker's cache;
// a new build's worker replaces that cache whole and leaves the saves alone. The manifest
// lets a phone add the game to its home screen.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before, after } = require('node:test');
const s = require('./support');
const { playText } = require('./script_player');

let server, newBuild = false;
before(async () => {
  server = await s.startServer({
    // A new build is a worker with another stamp (its files may be the same).
    '/service_worker.js': (req, res) => {
      let text = fs.readFileSync(path.join(s.kSite, 'service_worker.js'), 'utf8');
      if (newBuild) text = text.replace(/const kBuild = '[^']*'/, "const kBuild = 'a-newer-build'");
      res.writeHead(200, { 'Content-Type': 'text/javascript', 'Cache-Control': 'no-store' });
      res.end(text);
    },
  });
});
after(async () => { await server.stop(); });

// The caches of the page's origin, each with the number of files it holds.
async function cachesOf(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const key of await caches.keys()) out[key] = (await (await caches.open(key)).keys()).length;
    return out;
  });
}

async function untilCaches(page, test) {
  let seen;
  for (let i = 0; i < 200; ++i) {
    seen = await cachesOf(page);
    if (test(seen)) return seen;
    await page.waitForTimeout(50);
  }
  assert.fail('the caches: ' + JSON.stringify(seen));
}

// Until a new worker has installed and waits to take over.
async function untilWorkerWaits(page) {
  const waits = () => page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.waiting);
  });
  for (let i = 0; i < 300 && !(await waits()); ++i) await page.waitForTimeout(100);
  assert.ok(await waits(), 'a new worker waits');
}

test('offline after one visit, and a new build replaces the cache with the saves untouched', async () => {
  const context = await s.startBrowser();
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    const files = await page.evaluate(() => fetch('service_worker.js').then((r) => r.text())
      .then((t) => /const kFiles = \[([^\]]*)\]/.exec(t)[1].split(',').length));
    const first = await untilCaches(page, (c) => Object.values(c).some((n) => n === files));
    assert.equal(Object.keys(first).length, 1);
    await playText(page, 'wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\ntap Bg1/obj1\nwait 1.05\n');
    await page.waitForFunction(() => !Module.corvina.syncing());

    await context.setOffline(true);
    await s.reload(page);
    await playText(page, 'wait 0.25\nexpect active Title/Play_Page/Resume\ntap Title/Play_Page/Resume\n' +
                         'wait 0.3\nexpect active Bg1\n');
    assert.ok(await s.aim(page, { item: 1 }), 'offline, the save is read and item 1 is in the bar');

    await context.setOffline(false);
    newBuild = true;
    // The visit after the new build is served fetches its worker, which caches the new files
    // and waits while this build's page is open.
    await s.reload(page);
    await untilWorkerWaits(page);
    assert.ok(Object.keys(await cachesOf(page)).length === 2, 'both builds are cached meanwhile');
    // The browser lets the new worker take over once it has seen the old build's page go; a
    // page opened before that would still be the old build's (a real player's next visit
    // comes later). The browser's own worker reports say when.
    const blank = await context.newPage();
    const cdp = await context.newCDPSession(blank);
    const oldBuildGone = new Promise((resolve) => {
      cdp.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
        if (versions.some((v) => v.status === 'redundant')) resolve();
      });
    });
    await cdp.send('ServiceWorker.enable');
    await page.close();
    let timer;
    await Promise.race([oldBuildGone, new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error('the old build\'s worker stayed after its page closed')), 20000);
    })]).finally(() => clearTimeout(timer));
    // The next visit is the new build's, with the old cache gone and the save still there.
    const next = await s.openGame(context, server.origin + '/?clock=manual');
    const replaced = await untilCaches(next, (c) => Object.keys(c).length === 1 && c['corvina-site-a-newer-build'] === files);
    assert.deepEqual(replaced, { 'corvina-site-a-newer-build': files });
    assert.equal(await next.evaluate(() => navigator.serviceWorker.controller.scriptURL.endsWith('/service_worker.js')), true);
    await playText(next, 'wait 0.25\nexpect active Title/Play_Page/Resume\n');
  } finally {
    newBuild = false;
    await context.closeAll();
  }
});

test('the manifest starts the game full screen and names icons that are there', async () => {
  const context = await s.startBrowser();
  try {
    const page = await s.openGame(context, server.origin + '/?clock=manual');
    const found = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const manifest = await (await fetch(link.href)).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const img = new Image();
        img.src = new URL(icon.src, link.href).href;
        await img.decode();
        icons.push(icon.sizes + ' ' + img.naturalWidth + 'x' + img.naturalHeight);
      }
      return { display: manifest.display, start: manifest.start_url, icons };
    });
    assert.deepEqual(found, { display: 'fullscreen', start: './', icons: ['128x128 128x128', '256x256 256x256'] });
  } finally {
    await context.closeAll();
  }
});
