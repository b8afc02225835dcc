// Runs inside the game's module, before the game. Preferences and the album live in
// /data, a folder kept in the browser's IndexedDB: it is filled from there before main()
// runs, so the game starts with what was saved, and handed back after each change.
//
// Handing the folder to IndexedDB takes a while, and a reload in that time would lose the
// change. So each change is first kept in localStorage, which a reload never loses (a
// write there is done when the call returns), and forgotten once IndexedDB holds it; a
// start puts back whatever is still kept before the game reads the folder.
var salonJournalPrefix = 'salon-journal:';

function salonBase64(bytes) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

function salonPutBackKeptChanges() {
  var put = 0;
  var journal;
  try {
    journal = window.localStorage;
  } catch (e) {
    return 0;  // a page without localStorage keeps nothing: IndexedDB alone holds the saves
  }
  for (var i = journal.length - 1; i >= 0; --i) {
    var key = journal.key(i);
    if (!key || key.indexOf(salonJournalPrefix) !== 0) continue;
    var path = key.slice(salonJournalPrefix.length), kept = journal.getItem(key);
    try {
      if (kept === '-') {
        if (FS.analyzePath(path).exists) FS.unlink(path);
      } else {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        var text = atob(kept.slice(1)), bytes = new Uint8Array(text.length);
        for (var j = 0; j < text.length; ++j) bytes[j] = text.charCodeAt(j);
        FS.writeFile(path, bytes);
      }
      salonKeptRound[path] = salonRound;  // forgotten once IndexedDB has it again
      ++put;
    } catch (e) {
      console.warn('salon: a kept change to ' + path + ' cannot be put back (' + e + ')');
    }
  }
  return put;
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('salon-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('salon: browser storage cannot be read; starting with no saved values (' + error + ')');
    if (salonPutBackKeptChanges() > 0) Module.salonPersistStorage();
    removeRunDependency('salon-storage');
  });
});

// Each kept change carries the number of its hand-over round: a round that succeeded
// forgets the changes made before it began.
var salonKeptRound = {};
var salonRound = 0;
Module.salonKeepChange = function (path, bytes) {
  try {
    localStorage.setItem(salonJournalPrefix + path, bytes === null ? '-' : '+' + salonBase64(bytes));
    salonKeptRound[path] = salonRound;
  } catch (e) {
    console.warn('salon: a change to ' + path + ' cannot be kept for a reload (' + e + '); it waits for IndexedDB');
  }
  Module.salonPersistStorage();
};

// One hand-over at a time: changes that come while one runs are carried by one more.
var salonStorageBusy = false;
var salonStorageAgain = false;
Module.salonPersistStorage = function () {
  if (salonStorageBusy) {
    salonStorageAgain = true;
    return;
  }
  salonStorageBusy = true;
  var round = salonRound++;
  FS.syncfs(false, function (error) {
    salonStorageBusy = false;
    if (error) {
      console.warn('salon: browser storage cannot be written (' + error + ')');
    } else {
      for (var path in salonKeptRound) {
        if (salonKeptRound[path] > round) continue;
        localStorage.removeItem(salonJournalPrefix + path);
        delete salonKeptRound[path];
      }
    }
    if (salonStorageAgain) {
      salonStorageAgain = false;
      Module.salonPersistStorage();
    }
  });
};
// True when every change the game made is in IndexedDB.
Module.salonStorageSettled = function () {
  return !salonStorageBusy && !salonStorageAgain;
};
