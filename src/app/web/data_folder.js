// The data folder of the page lives in the browser's IndexedDB, one for each origin. It is read before the game
// starts, and written back whole after every change, in one transaction, so a reload or a closed tab keeps it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("data folder");
  FS.syncfs(true, function (error) {
    if (error) console.warn("The data folder could not be read", error);
    removeRunDependency("data folder");
  });
});

Module.dataFolder = {
  busy: false,
  again: false,
  // Writes the folder back; a change made while it is written is written after.
  save: function () {
    if (Module.dataFolder.busy) {
      Module.dataFolder.again = true;
      return;
    }
    Module.dataFolder.busy = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn("The data folder could not be written", error);
      Module.dataFolder.busy = false;
      if (Module.dataFolder.again) {
        Module.dataFolder.again = false;
        Module.dataFolder.save();
      }
    });
  },
};
