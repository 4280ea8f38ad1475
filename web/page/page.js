// The page around the game: starts quibbo.js with the page's size, safe area and save folder,
// shows the loading bar while its files arrive, offers full screen, and stores the saves when
// the page is hidden or closed. window.quibboPage tells tests and benchmarks what happened.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.getElementById('loading-bar');
  var barText = document.getElementById('loading-text');
  var fullscreen = document.getElementById('fullscreen');
  var page = window.quibboPage = { startedAt: performance.now(), firstFrameAt: null, log: [],
                                   logTimes: [], savesStoredAt: null };

  // The notch and home bar as the browser reports them, in the game's (device) pixels.
  function safeArea() {
    var probe = getComputedStyle(document.getElementById('safe-probe'));
    var ratio = window.devicePixelRatio || 1;
    function inset(side) { return Math.round((parseFloat(probe['padding' + side]) || 0) * ratio); }
    return { top: inset('Top'), bottom: inset('Bottom'), left: inset('Left'), right: inset('Right') };
  }

  function showProgress(share, text) {
    bar.style.width = Math.round(Math.max(0, Math.min(1, share)) * 100) + '%';
    if (text) barText.textContent = text;
  }

  // The game's log comes on its standard error; its warnings and errors say so themselves.
  function line(text) {
    page.log.push(text);
    page.logTimes.push(performance.now());
    if (/^\[(error|warning)\]/.test(text)) console.warn(text); else console.log(text);
    // The game's own line for its first picture: the page is playable from here on.
    if (page.firstFrameAt === null && text.indexOf('First frame shown after') >= 0) {
      page.firstFrameAt = performance.now();
      loading.classList.add('done');
    }
  }

  // Browsers keep sound back until the page is touched, and count a touch's end, not its
  // start, as the player's gesture: each audio context the game makes is resumed then.
  var audioContexts = page.audioContexts = [];
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = function (options) {
      var context = new NativeAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    window.AudioContext.prototype = NativeAudioContext.prototype;
  }
  function resumeSound() {
    audioContexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['touchend', 'pointerup', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, resumeSound, true);
  });

  // Tests and benchmarks set window.quibboTest before the page runs: more arguments for the
  // game (--level 1, --script FILE), files to put beside it and settings to add.
  var test = window.quibboTest || {};
  var settingsFile = '/page-settings.json';
  window.Module = {
    canvas: canvas,
    arguments: ['--data-dir', '/saves', '--settings', settingsFile,
                '--window', window.innerWidth + 'x' + window.innerHeight]
                .concat(test.arguments || []),
    preRun: [function () {
      var settings = Object.assign({ safeArea: safeArea() }, test.settings);
      FS.writeFile(settingsFile, JSON.stringify(settings));
      Object.keys(test.files || {}).forEach(function (path) {
        FS.writeFile(path, test.files[path]);
      });
    }],
    print: line,
    printErr: line,
    // Emscripten reports the packed files' download as "… (loaded/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) showProgress(0.1 + 0.8 * Number(m[1]) / Number(m[2]), 'Loading…');
      else if (text) showProgress(0.95, 'Starting…');
    },
    onRuntimeInitialized: function () { showProgress(1, 'Starting…'); },
    onAbort: function (what) { barText.textContent = 'Quibbo stopped: ' + what; },
    onSavesStored: function (error) { page.savesStoredAt = error ? null : performance.now(); }
  };
  showProgress(0.05, 'Loading…');

  // A turned or resized window changes the safe area (SDL resizes the canvas itself).
  function newSafeArea() {
    var area = safeArea();
    if (window.Module._quibbo_set_safe_area)
      window.Module._quibbo_set_safe_area(area.top, area.bottom, area.left, area.right);
  }
  window.addEventListener('resize', newSafeArea);
  window.addEventListener('orientationchange', newSafeArea);

  // A hidden page gets no frames: the game flushes its store and the page stores the folder.
  function hidden() {
    if (window.Module._quibbo_page_hidden) window.Module._quibbo_page_hidden();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);

  // No page scrolling, zooming or long-press menus under the game's swipes.
  ['touchstart', 'touchmove', 'gesturestart'].forEach(function (type) {
    canvas.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  var root = document.documentElement;
  var canFullscreen = root.requestFullscreen || root.webkitRequestFullscreen;
  fullscreen.hidden = !canFullscreen;
  fullscreen.addEventListener('click', function () {
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!document.fullscreenElement && request) request.call(root);
    else if (document.exitFullscreen) document.exitFullscreen();
    canvas.focus();
  });

  var script = document.createElement('script');
  script.src = 'quibbo.js';
  script.onerror = function () { barText.textContent = 'quibbo.js could not be loaded'; };
  document.body.appendChild(script);
})();
