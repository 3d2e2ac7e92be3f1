// The web build's size and load report (scripts/web --report): the bundle's files raw and
// gzipped, the time from the page's request to the title's first frame on localhost, and a
// frame's work, beside their goals. Figures, not a test: nothing here fails on a slow machine.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const s = require('./support');

const site = path.resolve(process.argv[2] || s.kSite);
const kGoals = { downloadKiB: 1024, titleMs: 300, frameMs: 1 };

function kib(bytes) { return (bytes / 1024).toFixed(1).padStart(8) + ' KiB'; }

async function main() {
  const parts = [['wasm', 'corvina_web.wasm'], ['js', 'corvina_web.js'], ['data', 'corvina_web.data'],
    ['font', 'corvina_sans.woff2'], ['page', 'index.html'], ['page js', 'page_functions.js'],
    ['page js', 'embedding.js'], ['page js', 'device_screen.js'], ['icon', 'icon-128.png'], ['manifest', 'manifest.webmanifest']];
  let raw = 0, gz = 0;
  console.log('Bundle                        raw        gzip');
  for (const [label, file] of parts) {
    const bytes = fs.readFileSync(path.join(site, file));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length; gz += packed;
    console.log((label + ' ').padEnd(9) + file.padEnd(21).slice(0, 21) + kib(bytes.length) + kib(packed));
  }
  console.log('whole first download          ' + kib(raw).trim().padStart(12) + kib(gz) +
              '   (goal <= ' + kGoals.downloadKiB + ' KiB gzip)');

  const server = await s.startServer();
  const browser = await s.startBrowser();
  const titles = [];
  let work = null;
  try {
    for (let i = 0; i < 5; ++i) {
      const page = await browser.newPage();
      await page.goto(server.origin + '/?run=' + i);
      await page.waitForFunction(() => window.corvinaFirstFrameAt !== undefined, null, { timeout: 30000 });
      // Navigation start is the page's request: performance.now() counts from there.
      titles.push(await page.evaluate(() => window.corvinaFirstFrameAt));
      if (i === 4) {
        await page.waitForTimeout(2000);
        work = await page.evaluate(() => ({ mean: Module._corvina_frame_work_mean_ms(),
          max: Module._corvina_frame_work_max_ms(), frames: Module._corvina_frames_drawn() }));
      }
      await page.close();
    }
  } finally {
    await browser.closeAll();
    await server.stop();
  }
  titles.sort((a, b) => a - b);
  console.log('title on screen after the request: median ' + titles[2].toFixed(0) + ' ms, best ' +
              titles[0].toFixed(0) + ' ms, worst ' + titles[4].toFixed(0) + ' ms (goal <= ' +
              kGoals.titleMs + ' ms; first run has a cold cache)');
  console.log("a frame's work (step and draw, title): mean " + work.mean.toFixed(2) + ' ms, longest ' +
              work.max.toFixed(2) + ' ms over ' + work.frames + ' frames (goal <= ' + kGoals.frameMs + ' ms)');
}

main().catch((e) => { console.error(e); process.exit(1); });
