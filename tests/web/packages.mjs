// The browser build's content in packages: the title comes before the later packages, an activity entered while its
// packages are held back waits for them behind the overlay and then opens with nothing missing; the offline copy
// grows as they come, so that a visit cut short opens again without a network, where an activity whose packages cannot
// come is given up after a while and the hub plays on; and once all have come the page plays offline whole.
//   node --experimental-websocket packages.mjs SITE [SCREENSHOT_FOLDER]
import { readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { check, finish } from "./checks.mjs";
import { launch, serve } from "./devtools.mjs";
import { activities } from "./activities.mjs";
import { Player, pause } from "./player.mjs";

const site = resolve(process.argv[2] || "build/web");
const shots = process.argv[3];
const listing = JSON.parse(readFileSync(join(site, "packages.json"), "utf8"));
const server = await serve(site);
const page = await launch();

const state = () => page.evaluate("window.nursery && window.nursery.started ? window.nursery.state() : null")
  .catch(() => null);
const pending = () => page.evaluate("Module.contentPackages.pending()");
const bubbles = (s) => s.targets.filter((t) => t.name.startsWith("bubble"));
/// Seconds for which the game waits for a scene whose packages keep failing to come.
const patience = 5;
const target = (s, name) => s?.targets.find((t) => (name instanceof RegExp ? name.test(t.name) : t.name === name));

async function waitFor(what, test, seconds = 120) {
  const deadline = Date.now() + seconds * 1000;
  for (let s = await state(); Date.now() < deadline; s = await state()) {
    if (s && test(s)) return s;
    await pause(0.25);
  }
  check(what, false, JSON.stringify(await state())?.slice(0, 400) + "\n" + page.console.slice(-20).join("\n"));
  throw new Error("gave up waiting for " + what);
}

async function shot(name) {
  if (!shots) return;
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(shots, name + ".png"), Buffer.from(data, "base64"));
}

/// The page's files in the offline copy, by their paths on the site.
const keptOffline = () => page.evaluate(`(async () => {
  const names = await caches.keys();
  const kept = names.length ? await (await caches.open(names[0])).keys() : [];
  return kept.map((request) => new URL(request.url).pathname.slice(1));
})()`).catch(() => []);

/// Takes the site off the network, or puts it back: for the page and its service worker alike, which the browser's
/// own emulation of a lost network does not reach.
function offline(yes) {
  server.down = yes;
}

/// Reloads the page, and lets the old one go before asking the new one anything.
async function reload() {
  await page.send("Page.reload", {});
  await pause(1);
}

async function tap(rect) {
  await page.tap(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
}

// Every package but the first is held at the server until it is let go, whether the page or its service worker asks;
// once let go, it is served at once.
const held = server.held;
const later = listing.packages.slice(1).map((item) => item.file);
const letGo = new Set();
server.holds = (file) => later.includes(file) && !letGo.has(file);

try {
  await page.send("Page.navigate", { url: server.url });
  let s = await waitFor("the title", (s) => target(s, "play"));
  check("the title shows with only the first package there",
    (await pending()).length === listing.packages.length - 1, JSON.stringify(await pending()));

  // Into the hub, then a bubble's activity, whose packages are still held.
  for (let tries = 0; tries < 20 && s.scene !== "Menu"; ++tries, s = await state()) {
    if (target(s, "play")) await tap(target(s, "play").rect);
    await pause(0.6);
  }
  s = await waitFor("four bubbles on the hub", (s) => bubbles(s).length === 4);
  await pause(1);
  await tap(target(s, /^bubble /).rect);
  let scene = "";
  for (let tries = 0; tries < 80 && !scene; ++tries) {
    await pause(0.25);
    scene = await page.evaluate("Module.contentPackages.waitingFor");
  }
  check("the activity waits for its packages", listing.scenes[scene]?.length > 0, scene);
  // Packages on their way are waited for, however long they take.
  await pause(patience + 3);
  await shot("waiting");
  s = await state();
  check("the hub stays behind the overlay while they are held", s.scene === "Menu" && !bubbles(s).length,
    `${s.scene}, ${bubbles(s).length} bubbles`);
  check("no content is missing while they are held", s.missing.length === 0, JSON.stringify(s.missing));

  // Its own packages are let go as they are asked for, and others only where they stand in the way.
  const needed = listing.scenes[scene].map((name) => listing.packages.find((item) => item.name === name).file);
  const deadline = Date.now() + 120_000;
  while (s.scene !== scene && Date.now() < deadline) {
    const own = held.filter((request) => needed.includes(request.file));
    for (const request of own.length ? own : held.slice(0, 1)) {
      held.splice(held.indexOf(request), 1);
      letGo.add(request.file);
      request.go();
    }
    await pause(0.25);
    s = await state();
  }
  check("the activity opens once its packages are there", s.scene === scene, s.scene);
  const left = await pending();
  check("it opened before every package had come", left.length > 0);
  check("all that it needs had come", listing.scenes[scene].every((name) => !left.includes(name)), left.join(" "));
  await pause(2);
  await shot("arrived");
  s = await state();
  check("no content is missing in the activity", s.missing.length === 0, JSON.stringify(s.missing));

  // A visit cut short here has an offline copy already: the page, and every package that had come.
  const come = listing.packages.filter((item) => !left.includes(item.name)).map((item) => item.file);
  let copy = [];
  for (let tries = 0; tries < 120 && !come.every((file) => copy.includes(file)); ++tries) {
    await pause(0.25);
    copy = await keptOffline();
  }
  check("before the rest has come, the offline copy holds every package that has",
    come.every((file) => copy.includes(file)), come.filter((file) => !copy.includes(file)).join(" "));
  check("and the page", ["index.html", "nursery.wasm", "nursery.js"].every((file) => copy.includes(file)), copy.join(" "));
  check("but none that has not come", held.every((request) => !copy.includes(request.file)));

  // Without a network the page opens from that copy, with what had come; the rest waits for the network.
  server.holds = () => false;
  offline(true);
  for (const request of held.splice(0)) request.drop();
  await reload();
  s = await waitFor("the title without a network, after a visit cut short", (s) => target(s, "play"));
  let stillComing = await pending();
  for (let tries = 0; tries < 120 && !stillComing.every((name) => left.includes(name)); ++tries) {
    await pause(0.25);
    stillComing = await pending();
  }
  check("the packages that had come come from the offline copy",
    stillComing.every((name) => left.includes(name)), stillComing.filter((name) => !left.includes(name)).join(" "));
  check("and the others are still to come", stillComing.length > 0);

  // An activity whose packages cannot come is waited for only a while: the overlay goes, and the hub plays on. With
  // the network back, the same activity opens.
  const p = new Player(page, { width: 1334, height: 750, name: "offline", shots });
  const absent = activities.find((a) => !a.miniGame &&
    listing.scenes[a.name].some((name) => stillComing.includes(name)));
  const baby = absent.babies[0];
  const choose = async () => {
    for (const button of ["menu", absent.name, baby]) {
      await p.waitFor(button);
      await p.wait(0.6);
      await p.tap(button);
    }
  };
  await p.state();
  for (let tries = 0; tries < 10 && p.scene !== "Menu"; ++tries) {
    await p.tapIfSeen("play");
    await p.wait(1);
  }
  await p.waitUntil((s) => s.scene === "Menu" && bubbles(s).length === 4, "four bubbles on the hub");
  await choose();
  // The overlay stops every touch: nothing of the hub can be reached.
  const uiTargets = (s) => s.targets.filter((t) => t.kind === "ui");
  await p.waitUntil((s) => !uiTargets(s).length, "the overlay over the hub");
  await p.wait(patience / 2);
  await p.shot("1_waiting");
  check("the activity without its packages waits behind the overlay at first",
    p.scene === "Menu" && !uiTargets(p.last).length, `${p.scene}, ${uiTargets(p.last).length} buttons`);
  // The overlay holds for half a second after the wait gives up, and lets touches through as it begins to fade.
  await p.waitUntil((s) => s.scene === "Menu" && uiTargets(s).length, "the hub again, once the wait gives up",
    patience + 10);
  for (const step of [2, 3, 4]) {
    await p.shot(step + "_giving_up");
    await pause(0.15);
  }
  await p.wait(1.5);
  await p.shot("5_choice_again");
  check("the wait gives up, and the baby choice is there again", p.sees(baby), p.targets().map((t) => t.name).join());
  for (let tries = 0; tries < 3 && bubbles(p.last).length < 4; ++tries) {
    await p.tapIfSeen("close");
    await p.wait(1);
  }
  await p.shot("6_hub");
  check("and the hub plays on", p.scene === "Menu" && bubbles(p.last).length === 4,
    `${bubbles(p.last).length} bubbles`);
  check("with no content missing", p.last.missing.length === 0, JSON.stringify(p.last.missing));
  const notCome = await pending();
  check("and the activity's packages still to come", listing.scenes[absent.name].some((name) => notCome.includes(name)),
    notCome.join(" "));
  offline(false);
  await choose();
  await p.waitForScene(absent.name, 60);
  check("with the network back the same activity opens", p.scene === absent.name, p.scene);
  await p.wait(2);
  await p.shot("7_opened");
  check("and misses no content", p.last.missing.length === 0, JSON.stringify(p.last.missing));

  // With the network back the rest comes, the copy grows to all of it, and without a network a reload finds the
  // game whole.
  for (let tries = 0; tries < 600 && (await pending()).length; ++tries) await pause(0.1);
  check("the rest comes once the network is back", (await pending()).length === 0, (await pending()).join(" "));
  for (let tries = 0; tries < 120 && !listing.packages.every((item) => copy.includes(item.file)); ++tries) {
    await pause(0.25);
    copy = await keptOffline();
  }
  const missingOffline = listing.packages.filter((item) => !copy.includes(item.file));
  check("the offline copy holds every package", missingOffline.length === 0, missingOffline.map((item) => item.file));
  offline(true);
  await reload();
  s = await waitFor("the title without a network", (s) => target(s, "play"));
  for (let tries = 0; tries < 40 && (await pending()).length; ++tries) await pause(0.25);
  check("every package comes from the offline copy", (await pending()).length === 0, (await pending()).join(" "));
} catch (error) {
  check("the packages' walkthrough", false, error.stack);
} finally {
  await page.close();
  server.close();
}
finish();
