// JavaScript the game's module links in. SDL's audio wakes the browser's
// sound up on the first tap or key through emscripten's helper, which has to
// be pulled in by name.
mergeInto(LibraryManager.library, {
  kingskey_web_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  kingskey_web_helpers: function () {},
});
