// What the page does around the game: the canvas that keeps its pixels, the sound beyond its start, and the licences.
// The canvas, drawn only where frames change, shows what drawing the frame whole gives. Sound waits for the first
// touch; after it the browser's audio runs, the title's music and a touch's sound are heard in what the page puts out,
// and the game's switches silence them. The licence texts are there and served. What is "heard" is the loudest sample
// that the page's output carried, taken by a node that listens beside the speakers.
//   node --experimental-websocket page.mjs SITE
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { check, finish } from "./checks.mjs";
import { launch, serve } from "./devtools.mjs";
import { pause } from "./player.mjs";

const site = resolve(process.argv[2] || "build/web");
const server = await serve(site);
const page = await launch();
/// Well below any sound of the game, well above the rounding of silence.
const audible = 1e-3;

const state = () => page.evaluate("window.nursery && window.nursery.started ? window.nursery.state() : null");

/// The clips started since the last call, and the state that told them.
let started = [];
async function clipsSince() {
  const s = await state();
  started.push(...(s?.sounds || []));
  return s;
}
const takeClips = () => started.splice(0);

async function waitFor(what, test, seconds = 120) {
  for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline; await pause(0.2)) {
    const s = await clipsSince().catch(() => null);
    if (s && (await test(s))) return s;
  }
  check(what, false, page.console.slice(-20).join("\n"));
  throw new Error("gave up waiting for " + what);
}

/// Touches the middle of a target on screen.
async function touch(name) {
  const s = await waitFor(`"${name}" on screen`, (s) => s.targets.some((t) => t.name === name), 30);
  const found = s.targets.find((t) => t.name === name);
  await page.tap(found.rect[0] + found.rect[2] / 2, found.rect[1] + found.rect[3] / 2);
}

const audio = (expression) => page.evaluate(`(() => { const sdl = Module.SDL2; return ${expression}; })()`);

/// The loudest sample that the page put out over some seconds, and the clips that the game started meanwhile.
async function listen(seconds) {
  await audio("window.ear.take()");
  takeClips();
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await pause(0.2)) await clipsSince();
  return { peak: await audio("window.ear.take()"), clips: takeClips() };
}

/// Listens beside the speakers, and counts the game's calls to fill them.
const installEar = `(() => {
  const sdl = Module.SDL2, context = sdl.audioContext, game = sdl.audio.scriptProcessorNode;
  const ear = context.createScriptProcessor(2048, 2, 2);
  let peak = 0;
  ear.onaudioprocess = (event) => {
    for (let c = 0; c < event.inputBuffer.numberOfChannels; ++c)
      for (const sample of event.inputBuffer.getChannelData(c)) peak = Math.max(peak, Math.abs(sample));
  };
  game.connect(ear);
  ear.connect(context.destination);
  const fill = game.onaudioprocess;
  window.ear = { fills: 0, take() { const loudest = peak; peak = 0; return loudest; } };
  game.onaudioprocess = (event) => { ++window.ear.fills; fill(event); };
})()`;

/// The canvas draws only what changed, into what the frames before left there: at a few moments apart, what it shows
/// must be what drawing the frame whole gives.
async function canvasLooksWhole(where) {
  check(`the canvas keeps its pixels ${where}`, await page.evaluate("Module.ctx.getContextAttributes().preserveDrawingBuffer"));
  const unlike = [];
  for (let moment = 0; moment < 4; ++moment) {
    await pause(0.4);
    unlike.push(await page.evaluate("Module._nursery_canvas_unlike_whole()"));
  }
  check(`the canvas shows what a whole redraw gives ${where}`, unlike.every((bytes) => bytes === 0), `bytes unlike: ${unlike}`);
}

try {
  await page.send("Page.navigate", { url: server.url });
  await waitFor("the title", (s) => s.scene === "Home" && s.targets.some((t) => t.name === "play"));
  await canvasLooksWhole("on the title");
  // As a browser that lets no page sound before a touch holds it. (This one, driven from outside, lets the page.)
  await waitFor("the page's sound", async () => await audio("!!(sdl && sdl.audioContext && sdl.audio)"), 10);
  await audio("sdl.audioContext.suspend()");
  check("before a touch the sound is held", (await audio("sdl.audioContext.state")) === "suspended");

  // The first touch opens the title's settings, and wakes the sound.
  await touch("settings");
  await waitFor("the sound running after the first touch", async () => (await audio("sdl.audioContext.state")) === "running", 10);
  await page.evaluate(installEar);
  const music = await listen(3);
  check("the game fills the speakers", (await audio("window.ear.fills")) > 0);
  check("the title's music is heard", music.peak > audible, `loudest ${music.peak}`);

  await touch("music");
  await pause(2); // its fade
  const quiet = await listen(2);
  check("switching the music off silences it", quiet.peak < audible, `loudest ${quiet.peak}`);

  await touch("settings");
  const touched = await listen(1.5);
  check("a touch starts a sound", touched.clips.length > 0, JSON.stringify(touched.clips));
  check("and it is heard", touched.peak > audible, `loudest ${touched.peak}`);

  await touch("settings");
  await pause(1.5);
  await touch("sound");
  await pause(1);
  await audio("window.ear.take()");
  await touch("settings");
  const silenced = await listen(1.5);
  check("with the sound switched off a touch still starts its sound", silenced.clips.length > 0);
  check("but nothing is heard", silenced.peak < audible, `loudest ${silenced.peak}`);

  await touch("play");
  await waitFor("the hub", (s) => s.scene === "Menu" && s.targets.filter((t) => t.name.startsWith("bubble")).length === 4);
  await canvasLooksWhole("in the hub");

  // The licences: each text that the page lists is served, and one is the game's own.
  const index = await page.evaluate(`fetch("licences/index.html").then((r) => r.ok ? r.text() : "")`);
  const texts = [...index.matchAll(/href="([^"]+\.txt)"/g)].map((m) => m[1]);
  check("the page names its licences", /rel="license" href="licences\/index.html"/.test(readFileSync(join(site, "index.html"), "utf8")));
  for (const name of ["GPL-3.0-or-later", "libsdl2", "freetype", "harfbuzz", "libsdl2-ttf", "libpng1.6", "zlib",
    "libsdl2-image", "libogg", "libvorbis", "libsdl2-mixer", "box2d", "fmtlib", "emscripten", "fonts-comfortaa"])
    check(`the licences list ${name}`, texts.includes(name + ".txt"));
  const served = await page.evaluate(`Promise.all(${JSON.stringify(texts)}.map((name) =>
    fetch("licences/" + name).then(async (r) => r.ok && (await r.text()).length > 200 ? "" : name)))`);
  check("every licence text is served", served.every((name) => name === ""), served.filter(Boolean).join(" "));
  const cached = readFileSync(join(site, "service-worker.js"), "utf8");
  check("the offline copy keeps them", texts.every((name) => cached.includes(`"licences/${name}"`)));
} catch (error) {
  check("the page", false, error.stack);
} finally {
  await page.close();
  server.close();
}
finish();
