// The content comes in packages, listed in packages.json with the files that each holds and the packages that each
// scene needs. The first is unpacked before the game starts; the others are downloaded after its first picture, two
// at a time, in the listing's order, and a scene that the game wants to open moves its own to the front.
"use strict";
(function () {
  var listing = null;
  var packageOf = {};  // a file's path in the content folder to its package's name
  var arrived = {};  // package name to the time it was unpacked
  // Package names whose last download failed, each until a download of it is answered, or the device finds a
  // network again.
  var failing = {};
  window.addEventListener("online", function () { failing = {}; });
  var queue = [];    // names still to download, the next first
  var downloading = 0;
  var arrivedLater = null;  // told the file of each later package as it is unpacked

  function byName(name) {
    return listing.packages.find(function (item) { return item.name === name; });
  }

  // The package's bytes. Only with `progress` are they read piece by piece, which costs the page's thread more.
  function download(item, progress) {
    return fetch(item.file).then(function (response) {
      if (!response.ok) throw new Error(item.file + ": " + response.status);
      // It is coming, however slowly.
      delete failing[item.name];
      if (!progress) {
        return response.arrayBuffer().then(function (buffer) {
          if (buffer.byteLength !== item.bytes) throw new Error(item.file + " is cut short");
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var bytes = new Uint8Array(item.bytes), at = 0;
      function more() {
        return reader.read().then(function (part) {
          if (part.done) {
            if (at !== item.bytes) throw new Error(item.file + " is cut short");
            return bytes;
          }
          bytes.set(part.value, at);
          at += part.value.length;
          progress(at / item.bytes);
          return more();
        });
      }
      return more();
    }).catch(function (error) {
      failing[item.name] = true;
      throw error;
    });
  }

  // A failed download is tried again a little later, for as long as it takes.
  function whenFailed(error) {
    console.warn("Downloading again:", error.message);
    return new Promise(function (later) { setTimeout(later, 2000); });
  }

  function downloadUntilDone(item, progress) {
    return download(item, progress).catch(function (error) {
      return whenFailed(error).then(function () { return downloadUntilDone(item, progress); });
    });
  }

  // Writes the package's files into the content folder, each whole.
  function unpack(item, bytes) {
    item.files.forEach(function (file) {
      var path = listing.folder + "/" + file[0];
      Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      Module.FS.writeFile(path, bytes.subarray(file[1], file[2]), { canOwn: false });
    });
    arrived[item.name] = performance.now();
  }

  function next() {
    while (downloading < 2 && queue.length) {
      var item = byName(queue.shift());
      ++downloading;
      // One that fails goes to the back of the queue a little later, so that those behind it, which may be at hand
      // where it is not, still come.
      download(item).then(function (item, bytes) {
        unpack(item, bytes);
        if (arrivedLater) arrivedLater(item.file);
        --downloading;
        next();
      }.bind(null, item), function (item, error) {
        --downloading;
        next();
        whenFailed(error).then(function () {
          queue.push(item.name);
          next();
        });
      }.bind(null, item));
    }
  }

  var first = fetch("packages.json").then(function (response) { return response.json(); }).then(function (read) {
    listing = read;
    listing.packages.forEach(function (item) {
      item.files.forEach(function (file) { packageOf[listing.folder + "/" + file[0]] = item.name; });
    });
    return downloadUntilDone(listing.packages[0], function (part) {
      document.getElementById("fill").style.width = (100 * part) + "%";
    });
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    Module.addRunDependency("content");
    first.then(function (bytes) {
      unpack(listing.packages[0], bytes);
      Module.removeRunDependency("content");
    });
  });

  Module.contentPackages = {
    arrived: arrived,
    // The last scene that had to wait.
    waitingFor: "",
    // Downloads the other packages; `told` is called with the file of each as it is unpacked.
    fetchRest: function (told) {
      arrivedLater = told;
      queue = listing.packages.slice(1).map(function (item) { return item.name; })
        .filter(function (name) { return !arrived[name] && queue.indexOf(name) < 0; }).concat(queue);
      next();
    },
    // Whether a scene can open ("here"); if not, its packages are fetched next, and it is "coming", or "failing"
    // while the last download of one of them failed. A scene that the listing does not know needs them all.
    sceneArrival: function (scene) {
      var needs = listing.scenes[scene] || listing.packages.map(function (item) { return item.name; });
      var missing = needs.filter(function (name) { return !arrived[name]; });
      var waiting = missing.filter(function (name) { return queue.indexOf(name) >= 0; });
      queue = waiting.concat(queue.filter(function (name) { return waiting.indexOf(name) < 0; }));
      if (!missing.length) return "here";
      Module.contentPackages.waitingFor = scene;
      return missing.some(function (name) { return name in failing; }) ? "failing" : "coming";
    },
    // Whether a content file is in a package that has not yet been unpacked.
    fileComing: function (path) {
      return path in packageOf && !arrived[packageOf[path]];
    },
    // The packages not yet unpacked.
    pending: function () {
      return listing.packages.map(function (item) { return item.name; }).filter(function (name) {
        return !arrived[name];
      });
    },
  };
})();
