// Plays the browser build in Chromium by touch: from the title into the hub and an activity, and through a reload
// that keeps what was chosen before it.
//   node --experimental-websocket walkthrough.mjs SITE [SCREENSHOT_FOLDER]
import { writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { launch, serve } from "./devtools.mjs";

const site = resolve(process.argv[2] || "build/web");
const shots = process.argv[3];
const activities = /^(Eat_HandWashing|Shower|PlayInSide|PlayOutSide|Diaper|Wear|BrushTeeth)$/;
const server = await serve(site);
const page = await launch();
let passed = 0, failed = 0;

function check(what, ok, detail = "") {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}${ok ? "" : " " + detail}`);
  ok ? ++passed : ++failed;
  return ok;
}

const pause = (seconds) => new Promise((later) => setTimeout(later, seconds * 1000));

async function state() {
  return page.evaluate("window.nursery && window.nursery.started ? window.nursery.state() : null");
}

/// Waits until the game's state passes a test; gives that state, or the last one when time runs out.
async function waitFor(what, test, seconds = 120) {
  const deadline = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < deadline) {
    last = await state().catch(() => null);
    if (last && test(last)) return last;
    const failure = await page.evaluate("window.nursery && window.nursery.failure").catch(() => null);
    if (failure) break;
    await pause(0.25);
  }
  check(what, false, JSON.stringify(last)?.slice(0, 400) + "\n" + page.console.slice(-20).join("\n"));
  throw new Error("gave up waiting for " + what);
}

const target = (s, name) => s.targets.find((t) => (name instanceof RegExp ? name.test(t.name) : t.name === name));

/// Touches a target's middle, again while the scene has not moved on and the target is still there.
async function touch(name, until, what) {
  const deadline = Date.now() + 60_000;
  for (let s = await state(); Date.now() < deadline; s = await state()) {
    if (until(s)) return s;
    const found = target(s, name);
    if (found) await page.tap(found.rect[0] + found.rect[2] / 2, found.rect[1] + found.rect[3] / 2);
    await pause(0.6);
  }
  return waitFor(what, until, 1);
}

/// Waits for a target, and touches its middle once.
async function tapOnce(name) {
  const s = await waitFor(`"${name}" on screen`, (s) => target(s, name), 30);
  await pause(0.5);
  const found = target(s, name);
  await page.tap(found.rect[0] + found.rect[2] / 2, found.rect[1] + found.rect[3] / 2);
  await pause(0.5);
}

async function shot(name) {
  if (!shots) return;
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(shots, name + ".png"), Buffer.from(data, "base64"));
}

const settings = () => page.evaluate(
  "(() => { try { return FS.readFile('/data/settings.txt', {encoding: 'utf8'}); } catch (e) { return ''; } })()");

try {
  await page.send("Page.navigate", { url: server.url });
  let s = await waitFor("the title shows its play button", (s) => target(s, "play"));
  check("the title is Home", s.scene === "Home", s.scene);
  await shot("title");

  // A choice on the title: the sound switch in its fan of settings, which the data folder keeps.
  const soundIn = (text) => text.split("\n").find((line) => / VolumeSound /.test(line)) || "";
  // The first save writes the switch as it starts.
  let before = "";
  for (let tries = 0; tries < 60 && before === ""; ++tries) {
    await pause(0.25);
    before = soundIn(await settings());
  }
  await tapOnce("settings");
  await tapOnce("sound");
  let after = before;
  for (let tries = 0; tries < 40 && after === before; ++tries) {
    await pause(0.25);
    after = soundIn(await settings());
  }
  check("touching the sound switch saves it", after !== before && after !== "", after);
  await tapOnce("settings");

  s = await touch("play", (s) => s.scene === "Menu", "the hub");
  s = await waitFor("four bubbles", (s) => s.targets.filter((t) => t.name.startsWith("bubble")).length === 4);
  await pause(1);
  await shot("hub");
  s = await touch(/^bubble /, (s) => activities.test(s.scene), "an activity from a bubble");
  check("a bubble leads into an activity", activities.test(s.scene), s.scene);
  await pause(2);
  await shot("activity");
  s = await state();
  check("no content is missing", s.missing.length === 0, JSON.stringify(s.missing));

  // Saved before the reload, still there after it.
  await page.send("Page.reload", {});
  s = await waitFor("the title after a reload", (s) => target(s, "play"));
  check("the sound switch is as it was left", soundIn(await settings()) === after,
    `${soundIn(await settings())} after the reload, ${after} before it`);
  check("no content is missing after the reload", s.missing.length === 0, JSON.stringify(s.missing));
} catch (error) {
  check("the walkthrough", false, error.stack);
} finally {
  await page.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
