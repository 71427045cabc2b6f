// The page around the game: the loading picture, touches that stay in the game, sound started by the first touch,
// full screen on the first touch, the offline copy, and the state for tests.
"use strict";
var Module = {
  canvas: document.getElementById("canvas"),
  noExitRuntime: true,
  onGameStarted: function () {
    document.getElementById("loading").remove();
    window.nursery.started = performance.now();
    // The rest of the content follows the first picture. The offline copy starts then too, with the page and the
    // first package, and keeps each later package as it comes: a first visit cut short still opens without a
    // network, with what it had, and fetches the rest once there is one again.
    var offline = keepOffline();
    Module.contentPackages.fetchRest(function (file) {
      if (offline) offline.then(function (worker) { if (worker.active) worker.active.postMessage({ keep: file }); });
    });
  },
  onGameFailed: function (reason) {
    window.nursery.failure = reason;
  },
};

/// The offline copy's worker, once it runs, or nothing where the browser keeps no offline copies.
function keepOffline() {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return null;
  return navigator.serviceWorker.register("service-worker.js").then(function () {
    return navigator.serviceWorker.ready;
  }).catch(function () { return {}; });
}

window.nursery = {
  // The same JSON as playtest's "state".
  state: function () {
    var pointer = Module._nursery_state();
    var text = Module.UTF8ToString(pointer);
    Module._free(pointer);
    return JSON.parse(text);
  },
};

(function () {
  var canvas = Module.canvas;
  // No scrolling, zooming, selecting, menus or pull-to-refresh: every touch is the game's.
  ["touchstart", "touchmove", "touchend", "gesturestart", "contextmenu", "dblclick", "selectstart"].forEach(
    function (name) {
      document.addEventListener(name, function (event) { if (event.cancelable) event.preventDefault(); },
        { passive: false });
    });

  // Browsers start sound only after a touch; the first one also asks for the whole screen.
  var first = true;
  function wake() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
    if (first) {
      first = false;
      var full = document.documentElement.requestFullscreen;
      if (full && matchMedia("(pointer: coarse)").matches) full.call(document.documentElement).catch(function () {});
    }
  }
  ["pointerdown", "touchstart", "keydown"].forEach(function (name) {
    window.addEventListener(name, wake, { capture: true });
  });

  // A tab that goes away writes its data folder first.
  function save() { if (Module.dataFolder) Module.dataFolder.save(); }
  window.addEventListener("pagehide", save);
  document.addEventListener("visibilitychange", function () { if (document.hidden) save(); });
})();

// The canvas keeps its pixels from one frame to the next, so that a frame draws only what has changed, straight into
// the canvas, rather than into pixels of its own that are then copied whole.
(function () {
  var canvas = Module.canvas, getContext = canvas.getContext;
  canvas.getContext = function (type, attributes) {
    return getContext.call(canvas, type, Object.assign({}, attributes, { preserveDrawingBuffer: true }));
  };
})();
