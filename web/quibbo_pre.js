// Runs inside quibbo.js before the game's main (web/web_build.cmake), in the page and in node.
//   In the page: the data folder /saves is IndexedDB's. It is read before main starts; the game
//   writes it back through Module.quibboStoreSaves (app/src/web/browser_saves.cpp). When it
//   cannot be read, nothing is ever written back over it.
//   In node: the host's folders named on the command line (--script, --data-dir, --settings)
//   are mounted as they are, so a journey reads and writes real files.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (ENVIRONMENT_IS_NODE) {
    var mounted = {};
    arguments_.forEach(function (argument) {
      if (argument.charAt(0) !== '/') return;
      var top = '/' + argument.split('/')[1];
      if (top === '/' || mounted[top] || top === '/share' || top === '/usr') return;
      if (!FS.analyzePath(top).exists) FS.mkdir(top);
      FS.mount(NODEFS, { root: top }, top);
      mounted[top] = true;
    });
    return;
  }
  var saves = '/saves';
  FS.mkdir(saves);
  FS.mount(IDBFS, {}, saves);
  addRunDependency('quibbo-saves');
  FS.syncfs(true, function (error) {
    Module.quibboSavesReadable = !error;
    if (error) console.error('Quibbo: the saves cannot be read from the browser\'s storage (' +
                             error + '); nothing will be written over them');
    removeRunDependency('quibbo-saves');
  });
});

(function () {
  var storing = false;
  var again = false;
  Module.quibboStoreSaves = function () {
    if (ENVIRONMENT_IS_NODE || !Module.quibboSavesReadable) return;
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) console.error('Quibbo: the saves could not be stored (' + error + ')');
      if (Module.onSavesStored) Module.onSavesStored(error);
      if (again) {
        again = false;
        Module.quibboStoreSaves();
      }
    });
  };
})();
