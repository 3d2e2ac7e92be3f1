// The browser side of the web platform (linked as --pre-js, so it shares the module's scope):
// the save folder on IndexedDB, the canvas drawing, WebAudio, the page's functions and the
// pointer. The C++ side reaches it through Module.corvina (see the EM_JS calls in
// platform/web/).

Module.corvina = (function () {
  'use strict';
  const kDataFolder = '/data';
  const kDesignWidth = 800, kDesignHeight = 480;
  const corvina = {};

  // The page's own lines: a warning always reaches the console, a note only on a page opened
  // with ?verbose (the page sets Module.corvinaVerbose).
  corvina.warn = function (line) { console.warn(line); };
  corvina.note = function (line) { if (Module.corvinaVerbose) console.log(line); };

  // --- Files -----------------------------------------------------------------------------

  // This Emscripten's MEMFS leaves a file that a rename replaced in the file system's lookup
  // table; once the new file is deleted the old one is found again, so a finished or reset
  // game would come back with its old save. Deleting the destination first keeps the table
  // right; the rename stays one step for the game.
  function mendRename() {
    const rename = FS.rename;
    FS.rename = function (oldPath, newPath) {
      let target = null;
      try { target = FS.lookupPath(newPath).node; } catch (e) { target = null; }
      if (target && !FS.isDir(target.mode) && FS.lookupPath(oldPath).node !== target)
        FS.unlink(newPath);
      const result = rename.call(FS, oldPath, newPath);
      // Every file of the game is written beside and renamed into place: the settings, which
      // call no SyncFiles, reach the browser's storage this way (a save's own SyncFiles in the
      // same call makes this one needless).
      if (inDataFolder(newPath)) syncAfterThisCall();
      return result;
    };
  }

  // Whether saves reach the browser's storage. Without IndexedDB (switched off by a policy or a
  // setting, or refused to this page) the data folder stays in memory: the game plays, and
  // the player is told once that progress will not be kept.
  let storageKept = true;
  function storageLost(reason) {
    if (!storageKept) return;
    storageKept = false;
    corvina.warn('web: the browser keeps no storage for this page (' + reason +
                 '); progress will not be kept');
    if (Module.corvinaNotice) Module.corvinaNotice('Progress will not be kept: this browser keeps no storage for the page.');
  }
  corvina.storageKept = function () { return storageKept; };
  function indexedDbUsable() {
    // Reading window.indexedDB itself throws in some sandboxed frames.
    try { return typeof indexedDB === 'object' && indexedDB !== null && typeof indexedDB.open === 'function'; }
    catch (e) { return false; }
  }

  // The write to IndexedDB ends after the page may have gone (closed or reloaded at once after
  // a step). So each sync also copies the data folder's files, which are small (the save and
  // the settings), into the page's own storage at once; at start the newer of the two copies
  // of each file is taken.
  const kMirrorKey = 'corvina:data:';
  function mirrorFiles() {
    let names;
    try { names = FS.readdir(kDataFolder); } catch (e) { return; }
    for (const name of names) {
      const file = kDataFolder + '/' + name;
      let stat;
      try { stat = FS.stat(file); } catch (e) { continue; }
      if (!FS.isFile(stat.mode)) continue;
      try {
        const bytes = FS.readFile(file);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        localStorage.setItem(kMirrorKey + name,
                             JSON.stringify({ mtime: stat.mtime.getTime(), bytes: btoa(text) }));
      } catch (e) { /* no page storage, or full: the IndexedDB copy alone */ }
    }
  }
  function forgetMirror(path) {
    const name = String(path).slice(kDataFolder.length + 1);
    try { localStorage.removeItem(kMirrorKey + name); } catch (e) { /* no page storage */ }
  }
  function takeNewerMirrors() {
    let keys = [];
    try {
      for (let i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
    } catch (e) { return; }
    let taken = false;
    for (const key of keys) {
      if (!key || key.indexOf(kMirrorKey) !== 0) continue;
      const file = kDataFolder + '/' + key.slice(kMirrorKey.length);
      try {
        const copy = JSON.parse(localStorage.getItem(key));
        let mtime = -1;
        try { mtime = FS.stat(file).mtime.getTime(); } catch (e) { mtime = -1; }
        if (copy.mtime <= mtime) continue;
        const text = atob(copy.bytes);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile(file, bytes);
        FS.utime(file, copy.mtime, copy.mtime);
        taken = true;
      } catch (e) { console.log('web: the page storage copy of ' + file + ' is unusable'); }
    }
    if (taken) corvina.syncData();
  }

  // Writes to IndexedDB run one at a time; a request during a write runs once it has ended.
  let syncing = false, syncAgain = false, syncSoon = false;
  corvina.syncData = function () {
    syncSoon = false;
    if (!storageKept) return;
    mirrorFiles();
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) corvina.warn('web: saving to the browser storage failed: ' + err);
      if (corvina.onSynced) corvina.onSynced(err);
      if (syncAgain) { syncAgain = false; corvina.syncData(); }
    });
  };
  // True while a write to IndexedDB is asked for or running.
  corvina.syncing = function () { return syncing || syncAgain || syncSoon; };

  function inDataFolder(path) { return String(path).indexOf(kDataFolder + '/') === 0; }
  // A write once the file system call under way has ended (a rename may be half done), unless
  // one has begun by then.
  function syncAfterThisCall() {
    if (syncSoon || !storageKept) return;
    syncSoon = true;
    queueMicrotask(function () { if (syncSoon) corvina.syncData(); });
  }

  // A deleted save has to leave the browser's storage too, or the next visit finds it again.
  function syncDeletions() {
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.call(FS, path);
      if (inDataFolder(path)) {
        forgetMirror(path);
        syncAfterThisCall();
      }
      return result;
    };
  }

  // The data folder is filled from IndexedDB before the game starts and reads its save.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    mendRename();
    syncDeletions();
    FS.mkdir(kDataFolder);
    if (!indexedDbUsable()) {
      storageLost('no IndexedDB');
    } else {
      FS.mount(IDBFS, {}, kDataFolder);
      addRunDependency('corvina-data');
      FS.syncfs(true, function (err) {
        if (err) storageLost('reading it failed: ' + err);
        else takeNewerMirrors();
        removeRunDependency('corvina-data');
      });
    }
    if (Module.corvinaBeforeStart) Module.corvinaBeforeStart(FS);
  });

  // --- Loading ---------------------------------------------------------------------------

  // Pictures are decoded by the browser while the data loads, off the page's main thread
  // (createImageBitmap), and kept for drawing; sounds are only stored, and decoded by WebAudio
  // when the game first names them. Emscripten's own plugins, which copy every picture into a
  // canvas and make an audio element of every sound, come after these and are not reached.
  Module.preloadPlugins = Module.preloadPlugins || [];
  Module.preloadPlugins.push({
    canHandle: function (name) { return /\.png$/i.test(name); },
    handle: function (bytes, name, onload, onerror) {
      createImageBitmap(new Blob([bytes], { type: 'image/png' })).then(function (bitmap) {
        Module.preloadedImages = Module.preloadedImages || {};
        Module.preloadedImages[name] = bitmap;
        onload(bytes);
      }, function () {
        corvina.warn('web: cannot decode the picture ' + name);
        onload(bytes);
      });
    },
  }, {
    canHandle: function (name) { return /\.(ogg|wav|mp3)$/i.test(name); },
    handle: function (bytes, name, onload) { onload(bytes); },
  });

  // --- Canvas ----------------------------------------------------------------------------

  let canvas = null, ctx = null, scale = 1;
  const tinted = new Map();
  const fontFamily = '"CorvinaSans", "DejaVu Sans", sans-serif';

  corvina.canvas = function () { return canvas; };

  // The backing store follows the canvas's size on screen and the device's pixel ratio, so
  // that the picture stays sharp; the game always draws at the design size.
  corvina.beginFrame = function () {
    canvas = canvas || Module.canvas;
    ctx = ctx || canvas.getContext('2d', { alpha: false });
    const rect = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(rect.width * ratio)), h = Math.max(1, Math.round(rect.height * ratio));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    scale = canvas.width / kDesignWidth;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, canvas.width, canvas.height);
  };

  function image(path) {
    const images = Module.preloadedImages || {};
    return images[path] || null;
  }

  corvina.pictureSize = function (path) {
    const img = image(path);
    return img ? [img.width, img.height] : null;
  };

  function channel(v) { return Math.round(Math.min(Math.max(v, 0), 1) * 255); }

  function tintedImage(path, img, r, g, b) {
    const R = channel(r), G = channel(g), B = channel(b);
    if (R === 255 && G === 255 && B === 255) return img;
    const key = path + '|' + R + ',' + G + ',' + B;
    let out = tinted.get(key);
    if (out) return out;
    // A tint that is being tweened makes a copy a frame; old ones are not kept forever.
    if (tinted.size > 256) tinted.clear();
    out = document.createElement('canvas');
    out.width = img.width; out.height = img.height;
    const c = out.getContext('2d');
    c.drawImage(img, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = 'rgb(' + R + ',' + G + ',' + B + ')';
    c.fillRect(0, 0, out.width, out.height);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(img, 0, 0);
    tinted.set(key, out);
    return out;
  }

  // Maps the box (0, 0)-(w, h) onto the quad given by its top-left, top-right and bottom-left
  // corners (design pixels); the quads of the game are parallelograms.
  function mapBox(w, h, x0, y0, x1, y1, x3, y3) {
    ctx.setTransform(scale * (x1 - x0) / w, scale * (y1 - y0) / w, scale * (x3 - x0) / h,
                     scale * (y3 - y0) / h, scale * x0, scale * y0);
  }

  corvina.drawPicture = function (path, x0, y0, x1, y1, x3, y3, r, g, b, a) {
    const img = image(path);
    if (!img || img.width === 0 || img.height === 0) return;
    mapBox(img.width, img.height, x0, y0, x1, y1, x3, y3);
    ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
    ctx.drawImage(tintedImage(path, img, r, g, b), 0, 0);
  };

  corvina.fillQuad = function (x0, y0, x1, y1, x2, y2, x3, y3, r, g, b, a) {
    ctx.setTransform(scale, 0, 0, scale, 0, 0);
    ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
    ctx.fillStyle = 'rgb(' + channel(r) + ',' + channel(g) + ',' + channel(b) + ')';
    ctx.beginPath();
    ctx.moveTo(x0, y0); ctx.lineTo(x1, y1); ctx.lineTo(x2, y2); ctx.lineTo(x3, y3);
    ctx.closePath();
    ctx.fill();
  };

  // Texts are laid out as the desktop lays them out: lines broken at spaces to fit the wrap
  // width, a line's height the font's line skip.
  const kLineSkip = 1.164, kAscent = 0.928;
  function layout(text, px, wrap) {
    ctx.font = px + 'px ' + fontFamily;
    const lines = [];
    for (const paragraph of text.split('\n')) {
      if (wrap <= 0) { lines.push(paragraph); continue; }
      let line = '';
      for (const word of paragraph.split(' ')) {
        const candidate = line === '' ? word : line + ' ' + word;
        if (line !== '' && ctx.measureText(candidate).width > wrap) {
          lines.push(line);
          line = word;
        } else {
          line = candidate;
        }
      }
      lines.push(line);
    }
    let width = 0;
    for (const l of lines) width = Math.max(width, ctx.measureText(l).width);
    return { lines: lines, width: Math.ceil(width), height: Math.ceil(lines.length * px * kLineSkip) };
  }

  corvina.textSize = function (text, px, wrap) {
    const l = layout(text, px, wrap);
    return [l.width, l.height];
  };

  // align: 0 left, 1 centre, 2 right, as the text part names them.
  corvina.drawText = function (text, px, wrap, align, x0, y0, x1, y1, x3, y3, r, g, b, a) {
    const l = layout(text, px, wrap);
    if (l.width === 0 || l.height === 0) return;
    mapBox(l.width, l.height, x0, y0, x1, y1, x3, y3);
    ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
    ctx.fillStyle = 'rgb(' + channel(r) + ',' + channel(g) + ',' + channel(b) + ')';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    const x = align === 0 ? 0 : align === 2 ? l.width : l.width / 2;
    l.lines.forEach(function (line, i) {
      ctx.fillText(line, x, i * px * kLineSkip + px * kAscent);
    });
  };

  // The pointer picture of the game, as a CSS cursor made from the preloaded file (one
  // address a picture: the game changes the cursor whenever the pointer crosses a hotspot).
  const cursorUrls = new Map();
  corvina.setCursor = function (path, hotX, hotY) {
    const c = canvas || Module.canvas;
    if (!path) { c.style.cursor = ''; return; }
    let url = cursorUrls.get(path);
    if (url === undefined) {
      try {
        url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'image/png' }));
      } catch (e) {
        corvina.warn('web: no cursor picture ' + path);
        url = null;
      }
      cursorUrls.set(path, url);
    }
    c.style.cursor = url ? 'url(' + url + ') ' + Math.round(hotX) + ' ' + Math.round(hotY) + ', auto' : '';
  };

  // --- Sound -----------------------------------------------------------------------------

  let audio = null, master = null;
  const buffers = new Map();  // path -> AudioBuffer, or a promise while decoding
  const players = [];
  let pausedAll = false;

  function audioContext() {
    if (audio) return audio;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
    master = audio.createGain();
    master.connect(audio.destination);
    return audio;
  }

  // Browsers start an audio context suspended until the player has pressed something.
  corvina.unlockAudio = function () {
    const c = audioContext();
    if (c && c.state === 'suspended' && !pausedAll && held.size === 0) c.resume();
  };

  function decode(path) {
    if (buffers.has(path)) return buffers.get(path);
    const c = audioContext();
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) {
      corvina.warn('web: no sound file ' + path);
      buffers.set(path, null);
      return null;
    }
    const pending = c.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
      .then(function (buffer) { buffers.set(path, buffer); return buffer; },
            function () { corvina.warn('web: cannot decode the sound ' + path); buffers.set(path, null); return null; });
    buffers.set(path, pending);
    return pending;
  }

  corvina.createPlayer = function () {
    players.push({ clip: '', volume: 1, loop: false, playing: false, source: null, gain: null, serial: 0 });
    return players.length - 1;
  };
  corvina.setClip = function (id, path) {
    players[id].clip = path;
    if (path && audioContext()) decode(path);
  };
  corvina.setVolume = function (id, v) {
    const p = players[id];
    p.volume = v;
    if (p.gain) p.gain.gain.value = v;
  };
  corvina.setLoop = function (id, loop) {
    const p = players[id];
    p.loop = !!loop;
    if (p.source) p.source.loop = p.loop;
  };

  function stopSource(p) {
    if (p.source) { try { p.source.stop(); } catch (e) { /* never started */ } }
    p.source = null;
  }

  function start(p, buffer, serial) {
    if (!buffer || !p.playing || p.serial !== serial) return;
    const c = audioContext();
    const source = c.createBufferSource();
    source.buffer = buffer;
    source.loop = p.loop;
    p.gain = c.createGain();
    p.gain.gain.value = p.volume;
    source.connect(p.gain).connect(master);
    source.onended = function () { if (p.source === source) { p.source = null; if (!p.loop) p.playing = false; } };
    p.source = source;
    source.start();
  }

  corvina.play = function (id) {
    const p = players[id];
    stopSource(p);
    if (!p.clip || !audioContext()) { p.playing = false; return; }
    p.playing = true;
    const serial = ++p.serial;
    const b = decode(p.clip);
    if (b && typeof b.then === 'function') b.then(function (buffer) { start(p, buffer, serial); });
    else start(p, b, serial);
  };
  corvina.stop = function (id) {
    const p = players[id];
    p.playing = false;
    p.serial++;
    stopSource(p);
  };
  corvina.isPlaying = function (id) { return players[id].playing ? 1 : 0; };
  // The game's own pause, and the page's hold (below), each keep the sound suspended.
  function suspendOrResume() {
    const c = audio;
    if (!c) return;
    if (pausedAll || held.size > 0) c.suspend(); else c.resume();
  }
  corvina.setPaused = function (paused) {
    pausedAll = !!paused;
    if (audioContext()) suspendOrResume();
  };
  // For the page's tests: the audio context's state and the clips that are sounding.
  corvina.audioState = function () {
    return { context: audio ? audio.state : 'none', master: master ? master.gain.value : 1,
             sounding: players.filter(function (p) { return p.source; }).map(function (p) { return p.clip; }) };
  };
  // The game's master volume, and the host page's mute over it.
  let gameVolume = 1, hostMuted = false;
  corvina.setMasterVolume = function (v) {
    gameVolume = v;
    if (audioContext()) master.gain.value = hostMuted ? 0 : gameVolume;
  };
  corvina.setHostMuted = function (on) {
    hostMuted = !!on;
    if (audioContext()) master.gain.value = hostMuted ? 0 : gameVolume;
  };
  corvina.hostMuted = function () { return hostMuted; };

  // --- Holding the game ------------------------------------------------------------------

  // While the page is hidden, or its host has paused the game, the game's clock stands still
  // (no tween, delayed call or time-out of the game advances) and its sound is suspended.
  // Each reason is let go on its own; the game goes on once none is left.
  const held = new Set();
  corvina.hold = function (reason, on) {
    const before = held.size > 0;
    if (on) held.add(reason); else held.delete(reason);
    const now = held.size > 0;
    if (now === before) return;
    if (Module._corvina_hold) Module._corvina_hold(now ? 1 : 0);
    suspendOrResume();
    corvina.note('web: the game is ' + (now ? 'held (' + Array.from(held).join(', ') + ')' : 'going on'));
  };
  corvina.held = function () { return Array.from(held); };

  // A fresh start (the menu's Title, the end screen's Play again) is a new page, as it is a new
  // process on the desktop: the page reloads once what the game wrote is in the browser's
  // storage, and nothing reaches the game meanwhile.
  corvina.restart = function () {
    corvina.hold('restart', true);
    (function reloadOnceKept() {
      if (corvina.syncing()) { setTimeout(reloadOnceKept, 20); return; }
      corvina.note('web: a fresh start: the page reloads');
      location.reload();
    })();
  };

  // --- Fullscreen ------------------------------------------------------------------------

  // The page's own (web/device_screen.js): the page's fullscreen and, on a phone, the landscape
  // lock. A page without it has neither.
  function deviceScreen() { return window.corvinaScreen || null; }
  corvina.fullscreen = function () { const d = deviceScreen(); return d && d.fullscreen() ? 1 : 0; };
  corvina.setFullscreen = function (on) { const d = deviceScreen(); if (d) d.setFullscreen(!!on); };
  corvina.canFullscreen = function () { const d = deviceScreen(); return d && d.available() ? 1 : 0; };

  // --- The page --------------------------------------------------------------------------

  // A page function that is missing or throws is logged and otherwise ignored: the game does
  // not depend on what the page does.
  corvina.callPage = function (name) {
    const f = window[name];
    if (typeof f !== 'function') {
      corvina.warn('web: the page has no function ' + name);
      return;
    }
    // The web ad services' functions are the game's ad breaks, which the host page hears of.
    const adBreak = /_ad_fun$/.test(name);
    if (adBreak && Module.corvinaTellHost) Module.corvinaTellHost('ad-break-start');
    let result;
    try { result = f(); } catch (e) { corvina.warn('web: the page function ' + name + ' failed: ' + e); }
    if (!adBreak || !Module.corvinaTellHost) return;
    // A service whose function answers with a promise ends its break when that settles.
    if (result && typeof result.then === 'function') {
      result.then(function () { Module.corvinaTellHost('ad-break-end'); },
                  function () { Module.corvinaTellHost('ad-break-end'); });
    } else {
      Module.corvinaTellHost('ad-break-end');
    }
  };

  corvina.runScript = function (text) {
    const run = typeof window.corvina_run_script === 'function' ? window.corvina_run_script
      : function (t) { return (new Function(t))(); };
    try { run(text); } catch (e) { corvina.warn('web: the new-tab script failed: ' + e); }
  };

  return corvina;
})();
