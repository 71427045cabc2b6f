// What the page does around the game: the canvas that keeps its pixels, the sound beyond its start, and the licences.
// The canvas, drawn only where frames change, shows what drawing the frame whole gives. Sound waits for the first
// touch; after it the browser's audio runs, the title's music and a touch's sound are heard in what the page puts out,
// and the game's switches silence them. The licence texts are there and served. What is "heard" is the loudest sample
// that the page's output carried, taken by a node that listens beside the speakers. Given the desktop build's
// playtest, the hub must also look like the desktop's hub.
//   node --experimental-websocket page.mjs SITE [PLAYTEST]
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { check, finish } from "./checks.mjs";
import { launch, serve } from "./devtools.mjs";
import { pause } from "./player.mjs";

const site = resolve(process.argv[2] || "build/web");
const playtest = process.argv[3];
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

/// The desktop build's picture of a scene at the page's size after some seconds of it, as a PNG's bytes, and where
/// its targets were.
function desktopShot(scene, width, height) {
  const folder = mkdtempSync(join(tmpdir(), "nursery-desktop-"));
  try {
    const file = join(folder, "shot.png");
    const run = spawnSync(playtest, ["--scene", scene, "--size", `${width}x${height}`, "--data-dir", folder],
      { input: `wait 2\nshot ${file}\nstate\n`, encoding: "utf8" });
    if (run.status !== 0) throw new Error(`playtest failed: ${run.stderr}`);
    const answers = run.stdout.trim().split("\n");
    return { png: readFileSync(file), targets: JSON.parse(answers[answers.length - 1]).targets };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/// The share of the page's pixels that lie within a small difference of the desktop's picture, away from the babies
/// and their bubbles, which each build poses and fills as it likes: wishes are chosen at random, and each animation
/// is somewhere else along.
async function shareLikeTheDesktop(scene) {
  const [width, height] = await page.evaluate("[innerWidth, innerHeight]");
  const desktop = desktopShot(scene, width, height);
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  // Each baby's parts and each bubble, with room for what moves about them.
  const around = 24;
  const left = [...desktop.targets, ...(await state()).targets]
    .filter((target) => / (head|belly|hand|foot)$/.test(target.name) || target.name.startsWith("bubble"))
    .map(({ rect: [x, y, w, h] }) => [x - around, y - around, x + w + around, y + h + around]);
  return page.evaluate(`(async () => {
    const pixels = async (png) => {
      const image = new Image();
      image.src = "data:image/png;base64," + png;
      await image.decode();
      const context = new OffscreenCanvas(${width}, ${height}).getContext("2d");
      context.drawImage(image, 0, 0, ${width}, ${height});
      return context.getImageData(0, 0, ${width}, ${height}).data;
    };
    const [a, b] = await Promise.all([pixels("${desktop.png.toString("base64")}"), pixels("${data}")]);
    const left = ${JSON.stringify(left)};
    let alike = 0, compared = 0;
    for (let y = 0; y < ${height}; ++y) {
      for (let x = 0; x < ${width}; ++x) {
        if (left.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1)) continue;
        const i = 4 * (y * ${width} + x);
        const most = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
        ++compared;
        if (most <= 24) ++alike;
      }
    }
    return { share: alike / compared, compared: compared / (${width} * ${height}) };
  })()`);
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
  if (playtest) {
    const { share, compared } = await shareLikeTheDesktop("Menu");
    const told = `${share.toFixed(3)} alike of the ${compared.toFixed(2)} of the screen away from the babies`;
    check("the hub looks like the desktop's hub", share > 0.97 && compared > 0.15, told);
    console.log(`the hub beside the desktop's: ${told}`);
  }

  // The licences: each text that the page lists is served, and one is the game's own.
  const index = await page.evaluate(`fetch("licences/index.html").then((r) => r.ok ? r.text() : "")`);
  const texts = [...index.matchAll(/href="([^"]+\.txt)"/g)].map((m) => m[1]);
  check("the page names its licences", /rel="license" href="licences\/index.html"/.test(readFileSync(join(site, "index.html"), "utf8")));
  for (const name of ["GPL-3.0-or-later", "libsdl2", "freetype", "harfbuzz", "libsdl2-ttf", "libpng1.6", "zlib",
    "libogg", "libvorbis", "libsdl2-mixer", "box2d", "fmtlib", "emscripten", "fonts-comfortaa"])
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
