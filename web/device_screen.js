// The page on the device's screen: the page's fullscreen (with the landscape lock on a phone)
// and, on a touch screen held upright, the prompt to turn it, since the game's picture is
// landscape. The game reaches the fullscreen through its runtime (Module.corvina.setFullscreen);
// the page wires the prompt to the game's hold (web/index.html).
(function () {
  'use strict';

  function element() { return document.fullscreenElement || document.webkitFullscreenElement || null; }
  function available() { return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled); }
  // A finger is the main pointer: a phone or a tablet, not a laptop with a touch screen.
  function touchScreen() { return !!window.matchMedia && window.matchMedia('(pointer: coarse)').matches; }
  function upright() { return window.innerHeight > window.innerWidth; }
  // Browsers grant fullscreen only shortly after a press; one without the user-activation API
  // is simply asked.
  function pressCounts() { return !navigator.userActivation || navigator.userActivation.isActive; }
  function quietly(promise) { if (promise && typeof promise.catch === 'function') promise.catch(function () {}); }

  // The player's wish. A browser that refuses it (no press to count: a wish kept from an earlier
  // visit, or a reload for the title) is asked again at the player's next press.
  let wished = false;
  function enter() {
    if (element() || !available()) return;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    try { quietly(request.call(root, { navigationUI: 'hide' })); } catch (e) { /* asked again later */ }
  }
  function leave() {
    if (!element()) return;
    const exit = document.exitFullscreen || document.webkitExitFullscreen;
    try { quietly(exit.call(document)); } catch (e) { /* already left */ }
  }
  // On a phone the picture turns sideways with the fullscreen, where the browser allows it (it
  // allows it only in fullscreen; many allow it never). A refusal changes nothing.
  function lockLandscape() {
    const orientation = window.screen && screen.orientation;
    if (!touchScreen() || !orientation || typeof orientation.lock !== 'function') return;
    try { quietly(orientation.lock('landscape')); } catch (e) { /* not on this browser */ }
  }

  // --- The prompt to turn the phone ---------------------------------------------------------

  // "Play upright" sends the prompt away for the rest of the page's life; "Full screen" asks for
  // the fullscreen and its landscape lock, which turns the picture even on a phone whose
  // rotation is locked.
  let prompt = null, fullButton = null, dismissed = false, asking = false;
  let onAsking = function () {};
  function update() {
    if (!prompt) return;
    const ask = touchScreen() && upright() && !dismissed;
    prompt.hidden = !ask;
    if (fullButton) fullButton.hidden = !available() || !!element();
    if (ask === asking) return;
    asking = ask;
    onAsking(ask);
  }

  function fullscreenChanged() {
    if (element()) lockLandscape();
    else wished = false;  // left by the browser's own way out (Escape, the back gesture) or asked
    update();
  }
  document.addEventListener('fullscreenchange', fullscreenChanged);
  document.addEventListener('webkitfullscreenchange', fullscreenChanged);

  window.corvinaScreen = {
    fullscreen: function () { return !!element(); },
    available: available,
    setFullscreen: function (on) {
      wished = on;
      if (!on) leave();
      else if (pressCounts()) enter();
    },
    // Called at every press on the page, a moment the browser grants fullscreen in.
    pressed: function () { if (wished && !element()) enter(); },
    // The prompt is the element `el` with the buttons [data-turn=fullscreen] and
    // [data-turn=upright]; `callback(asking)` hears when it shows and when it goes.
    watchUpright: function (el, callback) {
      prompt = el;
      onAsking = callback;
      fullButton = el.querySelector('[data-turn=fullscreen]');
      if (fullButton) fullButton.addEventListener('click', function () { wished = true; enter(); });
      const uprightButton = el.querySelector('[data-turn=upright]');
      if (uprightButton) uprightButton.addEventListener('click', function () { dismissed = true; update(); });
      window.addEventListener('resize', update);
      if (window.screen && screen.orientation) screen.orientation.addEventListener('change', update);
      update();
    },
    askingToTurn: function () { return asking; },
  };
})();
