// Runs inside the game's module before main(): the assets' folder, and the
// save folder on the browser's IndexedDB, read back before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.KINGSKEY_ASSETS = '/assets';
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('kingskey-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('kingskey: saved games could not be read back: ' + err);
    removeRunDependency('kingskey-saves');
  });
});

// Writes the save folder through to IndexedDB. Called after every finished
// save write and deletion; overlapping calls are folded into one more pass,
// so the newest state is always the last one stored.
Module.kingskeyPersist = (function () {
  var busy = false, again = false;
  function run() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('kingskey: the game could not be saved in the browser: ' + err);
      busy = false;
      if (Module.onPersisted) Module.onPersisted(err);
      if (again) { again = false; run(); }
    });
  }
  return function () {
    if (busy) again = true; else run();
  };
})();
