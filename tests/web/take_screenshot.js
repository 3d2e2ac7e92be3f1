// Takes the README's picture of the game in the browser: the page in a window wider than the
// game's shape (so the bars show), in the hall with the key in the bar.
//   NODE_PATH=build-web/node/node_modules node tests/web/take_screenshot.js docs/img/web.png
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const s = require('./support');
const { play } = require('./script_player');

(async () => {
  const out = path.resolve(process.argv[2] || 'web.png');
  const server = await s.startServer();
  const browser = await s.startBrowser();
  try {
    const page = await s.openGame(browser, server.origin + '/?clock=manual');
    await page.setViewportSize({ width: 960, height: 540 });
    const steps = path.join(os.tmpdir(), 'corvina-picture-' + process.pid + '.script');
    fs.writeFileSync(steps, 'wait 0.25\ntap Title/Play_Page/New_Game\nwait 0.3\ntap Bg1/obj1\nwait 1.05\n');
    try { await play(page, steps); } finally { fs.rmSync(steps, { force: true }); }
    await page.waitForTimeout(200);
    await page.screenshot({ path: out });
  } finally {
    await browser.closeAll();
    await server.stop();
  }
})().catch((e) => { console.error(e); process.exit(1); });
