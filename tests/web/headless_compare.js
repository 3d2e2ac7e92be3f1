// Runs every headless script of tests/scripts under node against the wasm build and natively,
// and compares them: the same exit code, the same output and the same files left in the data
// folder (the save's bytes). Prints only the differences; exits 1 when there is any.
//   node headless_compare.js NATIVE_CORVINA WASM_CORVINA_JS [JOBS]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');

const kRepo = path.resolve(__dirname, '../..');
const [native, wasm, jobsText] = process.argv.slice(2);
const jobs = Math.max(1, Number(jobsText) || 2);

function scripts(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? scripts(p) : p.endsWith('.script') ? [p] : [];
  }).sort();
}

// The command line of run_script.cmake: the script's own scene and platform when it names them.
function argsFor(script, data) {
  const args = ['--headless', '--script', script, '--data-dir', data];
  const scene = script.replace(/\.script$/, '.json');
  args.push('--scene', fs.existsSync(scene) ? scene : path.join(kRepo, 'assets/scene.json'));
  const first = fs.readFileSync(script, 'utf8').split('\n')[0];
  const m = /^# platform: *([a-z]+)/.exec(first);
  if (m) args.push('--platform', m[1]);
  return args;
}

function run(command, args) {
  return new Promise((resolve) => {
    const child = spawn(command[0], command.slice(1).concat(args), { cwd: kRepo });
    let out = '', err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.on('close', (code) => resolve({ code, out, err }));
  });
}

// Every file below dir with its bytes, by relative path.
function files(dir, prefix = '') {
  const found = {};
  for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) Object.assign(found, files(p, prefix + e.name + '/'));
    else found[prefix + e.name] = fs.readFileSync(p).toString('base64');
  }
  return found;
}

// A script that needs the desktop's pictures (`screenshot`) cannot run under node.
function needsDesktop(script) {
  return /^\s*screenshot\b/m.test(fs.readFileSync(script, 'utf8'));
}

async function compare(script) {
  const name = path.relative(path.join(kRepo, 'tests/scripts'), script);
  if (needsDesktop(script)) return { name, skipped: true };
  const base = fs.mkdtempSync(path.join(os.tmpdir(), 'corvina-compare-'));
  const nativeData = path.join(base, 'native'), wasmData = path.join(base, 'wasm');
  fs.mkdirSync(nativeData);
  fs.mkdirSync(wasmData);
  const [a, b] = await Promise.all([
    run([native], argsFor(script, nativeData)),
    run(['node', '--no-experimental-fetch', wasm], argsFor(script, wasmData)),
  ]);
  const problems = [];
  if (a.code !== b.code) problems.push('exit code ' + a.code + ' natively, ' + b.code + ' in wasm' + (b.err ? ': ' + b.err.trim().split('\n')[0] : ''));
  if (a.out.split(nativeData).join('DATA') !== b.out.split(wasmData).join('DATA')) problems.push('the output differs');
  if (JSON.stringify(files(nativeData)) !== JSON.stringify(files(wasmData))) problems.push('the data folder differs');
  fs.rmSync(base, { recursive: true, force: true });
  return { name, problems };
}

(async () => {
  const all = scripts(path.join(kRepo, 'tests/scripts'));
  const results = [];
  let next = 0;
  await Promise.all(Array.from({ length: jobs }, async () => {
    while (next < all.length) results.push(await compare(all[next++]));
  }));
  const failed = results.filter((r) => r.problems && r.problems.length);
  for (const r of failed.sort((x, y) => x.name.localeCompare(y.name))) console.log(r.name + ': ' + r.problems.join('; '));
  const skipped = results.filter((r) => r.skipped).length;
  if (failed.length) {
    console.log(failed.length + ' of ' + results.length + ' headless scripts differ in wasm (' + skipped + ' need the desktop)');
    process.exit(1);
  }
})();
