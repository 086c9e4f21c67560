// Saved progress in the browser: the data folders live under /persist, a file system kept in the page's
// IndexedDB (IDBFS). It is loaded before the game starts and written back after every frame that changed a file
// in it (the settings store commits at the end of such a frame) and when the page is hidden.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].unshift(function () {
  if (typeof indexedDB == 'undefined') {
    return; // under Node: the tests give their own data folders
  }
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  ENV['XDG_DATA_HOME'] = '/persist';
  addRunDependency('persist');
  FS.syncfs(true, function (error) {
    if (error) {
      err('sitework: the saved progress could not be read from the browser: ' + error);
    }
    removeRunDependency('persist');
  });

  var writing = false; // one write-back at a time; a change meanwhile starts another when it ends
  var waiting = []; // told when a write-back that started after they asked has ended
  var written = '';
  // Every file's size and time of change under /persist: a cheap walk over a few files.
  function signature(path) {
    var parts = [];
    FS.readdir(path).forEach(function (name) {
      if (name == '.' || name == '..') {
        return;
      }
      var child = path + '/' + name;
      var stat = FS.stat(child);
      parts.push(FS.isDir(stat.mode) ? signature(child) : child + ':' + stat.size + ':' + stat.mtime.getTime());
    });
    return parts.join('|');
  }
  function writeBack(done) {
    if (done) {
      waiting.push(done);
    }
    if (writing) {
      return;
    }
    writing = true;
    var told = waiting;
    waiting = [];
    var state = signature('/persist');
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        err('sitework: the progress could not be saved in the browser: ' + error);
      } else {
        written = state;
      }
      told.forEach(function (tell) {
        tell(error);
      });
      if (waiting.length || (!error && signature('/persist') != written)) {
        writeBack();
      }
    });
  }
  Module['siteworkPersist'] = function () {
    return new Promise(function (resolve) {
      writeBack(resolve);
    });
  };
  // Everything under /persist is in the browser's storage, and no write-back is under way.
  Module['siteworkSaved'] = function () {
    return !writing && signature('/persist') == written;
  };
  Module['postMainLoop'] = function () {
    if (signature('/persist') != written) {
      writeBack();
    }
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState == 'hidden') {
      writeBack();
    }
  });
  window.addEventListener('pagehide', function () {
    writeBack();
  });
});
