// The browser side of the web platform (linked as --pre-js, so it shares the module's scope):
// the save folder on IndexedDB, the canvas drawing, WebAudio, the page's functions and the
// pointer. The C++ side reaches it through Module.corvina (see the EM_JS calls in
// platform/web/).

Module.corvina = (function () {
  'use strict';
  const kDataFolder = '/data';
  const kDesignWidth = 800, kDesignHeight = 480;
  const corvina = {};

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
      return rename.call(FS, oldPath, newPath);
    };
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
    mirrorFiles();
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.log('web: saving to the browser storage failed: ' + err);
      if (corvina.onSynced) corvina.onSynced(err);
      if (syncAgain) { syncAgain = false; corvina.syncData(); }
    });
  };
  // True while a write to IndexedDB is asked for or running.
  corvina.syncing = function () { return syncing || syncAgain || syncSoon; };

  // A deleted save has to leave the browser's storage too, or the next visit finds it again.
  function syncDeletions() {
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.call(FS, path);
      if (String(path).indexOf(kDataFolder + '/') === 0) forgetMirror(path);
      // After the file system call that deleted it has ended (a rename may be under way).
      if (String(path).indexOf(kDataFolder + '/') === 0 && !syncSoon) {
        syncSoon = true;
        queueMicrotask(corvina.syncData);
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
    FS.mount(IDBFS, {}, kDataFolder);
    addRunDependency('corvina-data');
    FS.syncfs(true, function (err) {
      if (err) console.log('web: reading the browser storage failed: ' + err);
      takeNewerMirrors();
      removeRunDependency('corvina-data');
    });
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
        console.log('web: cannot decode the picture ' + name);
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
        console.log('web: no cursor picture ' + path);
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
    if (c && c.state === 'suspended' && !pausedAll) c.resume();
  };

  function decode(path) {
    if (buffers.has(path)) return buffers.get(path);
    const c = audioContext();
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) {
      console.log('web: no sound file ' + path);
      buffers.set(path, null);
      return null;
    }
    const pending = c.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
      .then(function (buffer) { buffers.set(path, buffer); return buffer; },
            function () { console.log('web: cannot decode the sound ' + path); buffers.set(path, null); return null; });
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
  corvina.setPaused = function (paused) {
    pausedAll = !!paused;
    const c = audioContext();
    if (!c) return;
    if (pausedAll) c.suspend(); else c.resume();
  };
  // For the page's tests: the audio context's state and the clips that are sounding.
  corvina.audioState = function () {
    return { context: audio ? audio.state : 'none',
             sounding: players.filter(function (p) { return p.source; }).map(function (p) { return p.clip; }) };
  };
  corvina.setMasterVolume = function (v) {
    if (audioContext()) master.gain.value = v;
  };

  // --- The page --------------------------------------------------------------------------

  // A page function that is missing or throws is logged and otherwise ignored: the game does
  // not depend on what the page does.
  corvina.callPage = function (name) {
    const f = window[name];
    if (typeof f !== 'function') {
      console.log('web: the page has no function ' + name);
      return;
    }
    try { f(); } catch (e) { console.log('web: the page function ' + name + ' failed: ' + e); }
  };

  corvina.runScript = function (text) {
    const run = typeof window.corvina_run_script === 'function' ? window.corvina_run_script
      : function (t) { return (new Function(t))(); };
    try { run(text); } catch (e) { console.log('web: the new-tab script failed: ' + e); }
  };

  return corvina;
})();
