// The script functions that the game calls on its page. Each one here is a stand-in that a
// site replaces by assigning its own (window.cpm_ad_fun = ...) after this file: the game only
// relies on the names. A function that is missing or throws is logged and ignored by the game.
(function () {
  'use strict';
  function define(name, f) {
    if (typeof window[name] !== 'function') window[name] = f;
  }

  // Makes the save file just written permanent in the browser's storage.
  define('SyncFiles', function () {
    if (window.Module && Module.corvina) Module.corvina.syncData();
  });

  // The three web ad services; a site that has a contract with one of them puts its call here.
  // The stand-ins say they were called only on a page opened with ?verbose.
  function note(line) { if (window.Module && Module.corvinaVerbose) console.log(line); }
  define('cpm_ad_fun', function () { note('page: cpm_ad_fun'); return ''; });
  define('a4g_ad_fun', function () { note('page: a4g_ad_fun'); return ''; });
  define('adinplay_ad_fun', function () { note('page: adinplay_ad_fun'); return ''; });

  // A stand-in for the distribution service's ad kit, which the game prepares by switching on
  // its "GameDistribution" node: it shows nothing and tells the game to go on at once.
  if (!window.gdsdk) {
    window.gdsdk = {
      showAd: function () { note('page: distribution kit showAd'); return Promise.resolve(); },
      preloadAd: function () { return Promise.resolve(); },
    };
  }

  // Runs the game's new-tab script text (window.open('ADDRESS', '_blank'), the address already
  // escaped by the game).
  define('corvina_run_script', function (text) { return (new Function(text))(); });
})();
