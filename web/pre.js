// Runs inside the game's module, before the game. Preferences live in /data, a folder
// kept in the browser's IndexedDB: it is filled from there before main() runs, so the
// game starts with what was saved, and handed back after each write the game makes.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('salon-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('salon: browser storage cannot be read; starting with no saved values (' + error + ')');
    removeRunDependency('salon-storage');
  });
});

// One hand-over at a time: writes that come while one runs are carried by one more.
var salonStorageBusy = false;
var salonStorageAgain = false;
Module.salonPersistStorage = function () {
  if (salonStorageBusy) {
    salonStorageAgain = true;
    return;
  }
  salonStorageBusy = true;
  FS.syncfs(false, function (error) {
    salonStorageBusy = false;
    if (error) console.warn('salon: browser storage cannot be written (' + error + ')');
    if (salonStorageAgain) {
      salonStorageAgain = false;
      Module.salonPersistStorage();
    }
  });
};
// True when every write the game made is in IndexedDB.
Module.salonStorageSettled = function () {
  return !salonStorageBusy && !salonStorageAgain;
};
