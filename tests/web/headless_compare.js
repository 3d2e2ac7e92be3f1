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

// The command line of run_script.cmake: the script's own scene, and the platform it runs on.
function argsFor(script, run, data, platform) {
  const args = ['--headless', '--script', run, '--data-dir', data];
  const scene = script.replace(/\.script$/, '.json');
  args.push('--scene', fs.existsSync(scene) ? scene : path.join(kRepo, 'assets/scene.json'));
  if (platform) args.push('--platform', platform);
  return args;
}

// The platforms a script runs on, as run_script.cmake reads its first line: "# platforms: A B"
// runs once on each, "# platform: A" on that one; none names the default.
function platformsOf(text) {
  const first = text.split('\n')[0];
  let m = /^# platforms: *(.*)$/.exec(first);
  if (m) return m[1].split(/[ ,]+/).filter(Boolean);
  m = /^# platform: *([a-z]+)/.exec(first);
  return [m ? m[1] : null];
}

// The script as one platform's run reads it (a "[web] ..." line counts only on the web), cut
// into the launches its `relaunch` lines separate. The web build cannot start itself again, so
// both runs play each launch as a process of its own; every part keeps the whole script's line
// numbers (earlier lines become blank).
function launchesOf(text, platform) {
  const lines = text.split('\n').map((line) => {
    const m = /^\[([a-z]+)\] (.*)$/.exec(line);
    return m ? (m[1] === platform ? m[2] : '') : line;
  });
  const parts = [];
  let start = 0;
  lines.forEach((line, i) => {
    if (line.replace(/#.*/, '').trim() !== 'relaunch') return;
    parts.push(lines.map((l, j) => (j >= start && j < i ? l : '')).join('\n'));
    start = i + 1;
  });
  parts.push(lines.map((l, j) => (j >= start ? l : '')).join('\n'));
  return parts;
}

function runProcess(command, args) {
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
    // The save's step journal is kept only where a thread of its own writes the save, which the
    // web build without threads has not.
    else if (e.name.endsWith('.journal')) continue;
    else found[prefix + e.name] = fs.readFileSync(p).toString('base64');
  }
  return found;
}

// A script that needs the desktop's pictures (`screenshot`) cannot run under node.
function needsDesktop(script) {
  return /^\s*screenshot\b/m.test(fs.readFileSync(script, 'utf8'));
}

async function compareRun(script, platform, base) {
  const nativeData = path.join(base, 'native'), wasmData = path.join(base, 'wasm');
  fs.mkdirSync(nativeData);
  fs.mkdirSync(wasmData);
  const problems = [];
  const parts = launchesOf(fs.readFileSync(script, 'utf8'), platform);
  for (let i = 0; i < parts.length; ++i) {
    const run = path.join(base, 'launch' + i + '.script');
    fs.writeFileSync(run, parts[i]);
    const [a, b] = await Promise.all([
      runProcess([native], argsFor(script, run, nativeData, platform)),
      runProcess(['node', '--no-experimental-fetch', wasm], argsFor(script, run, wasmData, platform)),
    ]);
    const launch = parts.length > 1 ? ' (launch ' + (i + 1) + ')' : '';
    if (a.code !== b.code) problems.push('exit code ' + a.code + ' natively, ' + b.code + ' in wasm' + launch + (b.err ? ': ' + b.err.trim().split('\n')[0] : ''));
    if (a.out.split(nativeData).join('DATA') !== b.out.split(wasmData).join('DATA')) problems.push('the output differs' + launch);
    if (a.code !== 0 || problems.length) break;
  }
  if (JSON.stringify(files(nativeData)) !== JSON.stringify(files(wasmData))) problems.push('the data folder differs');
  return problems;
}

async function compare(script) {
  const name = path.relative(path.join(kRepo, 'tests/scripts'), script);
  if (needsDesktop(script)) return { name, skipped: true };
  const problems = [];
  for (const platform of platformsOf(fs.readFileSync(script, 'utf8'))) {
    const base = fs.mkdtempSync(path.join(os.tmpdir(), 'corvina-compare-'));
    for (const p of await compareRun(script, platform, base)) problems.push((platform ? platform + ': ' : '') + p);
    fs.rmSync(base, { recursive: true, force: true });
  }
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
  console.log('wasm: ' + (results.length - skipped) + ' headless scripts ran as natively (' + skipped + ' need the desktop)');
})();
