// The local server of scripts/web: the address it prints is the one it serves, and the files
// go out compressed with tags that let a reload revalidate them.
'use strict';

const assert = require('node:assert/strict');
const http = require('node:http');
const net = require('node:net');
const path = require('node:path');
const zlib = require('node:zlib');
const { spawn } = require('node:child_process');
const { test } = require('node:test');
const s = require('./support');

const kRepo = path.resolve(__dirname, '../..');

// A port that this test holds open, as another program would.
async function heldPort() {
  const holder = net.createServer();
  await new Promise((r) => holder.listen(0, '127.0.0.1', r));
  holder.port = holder.address().port;
  return holder;
}

// Runs a command until it prints an address or ends; `stop()` ends it.
function run(command, args, env = {}) {
  const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  const out = { stdout: '', stderr: '', child };
  child.stdout.on('data', (d) => { out.stdout += d; });
  child.stderr.on('data', (d) => { out.stderr += d; });
  out.ended = new Promise((r) => child.on('exit', (code) => { out.code = code; r(code); }));
  out.address = () => (/Corvina: (http:\/\/127\.0\.0\.1:\d+\/)/.exec(out.stdout) || [])[1];
  out.untilAddressOrEnd = async () => {
    for (let i = 0; i < 1200 && !out.address() && out.code === undefined; ++i)
      await new Promise((r) => setTimeout(r, 50));
  };
  out.stop = async () => { if (out.code === undefined) { child.kill('SIGINT'); await out.ended; } };
  return out;
}

function get(address, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(address, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('scripts/web with a port that is taken says so and fails, printing no address', async () => {
  const holder = await heldPort();
  const web = run(path.join(kRepo, 'scripts/web'), [], { CORVINA_WEB_PORT: String(holder.port) });
  try {
    await web.untilAddressOrEnd();
    await web.stop();
    assert.equal(web.address(), undefined, 'printed ' + web.stdout);
    assert.notEqual(web.code, 0);
    assert.match(web.stderr, new RegExp('cannot serve on port ' + holder.port));
  } finally {
    await web.stop();
    holder.close();
  }
});

test('the server asked for a taken port or a free one serves the address it prints', async () => {
  const holder = await heldPort();
  const server = run('python3', [path.join(kRepo, 'web/serve.py'), s.kSite, String(holder.port), '--or-free-port']);
  try {
    await server.untilAddressOrEnd();
    const address = server.address();
    assert.ok(address, 'an address: ' + server.stdout + server.stderr);
    assert.notEqual(new URL(address).port, String(holder.port));
    const page = await get(address);
    assert.equal(page.status, 200);
    assert.match(page.body.toString(), /<canvas id="game"/);
  } finally {
    await server.stop();
    holder.close();
  }
});

test('the server sends the files gzipped with a tag, and a tag it knows gets 304', async () => {
  const server = run('python3', [path.join(kRepo, 'web/serve.py'), s.kSite, '0']);
  try {
    await server.untilAddressOrEnd();
    const wasm = server.address() + 'corvina_web.wasm';
    const packed = await get(wasm, { 'Accept-Encoding': 'gzip, br' });
    assert.equal(packed.status, 200);
    assert.equal(packed.headers['content-encoding'], 'gzip');
    assert.equal(packed.headers['content-type'], 'application/wasm');
    assert.equal(packed.headers['cache-control'], 'no-cache');
    const plain = await get(wasm);
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.ok(zlib.gunzipSync(packed.body).equals(plain.body), 'the gzip holds the file');
    assert.ok(packed.body.length < plain.body.length / 2, 'the gzip is smaller');
    const again = await get(wasm, { 'If-None-Match': packed.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
  } finally {
    await server.stop();
  }
});
