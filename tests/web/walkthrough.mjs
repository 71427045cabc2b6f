// Plays the browser build in Chromium by touch: from the title into the hub and every activity to its end, on a first
// visit and, after a reload that keeps what was chosen before it, on a later one. Several pages play at once, each in
// a browser of its own, and between them every baby plays.
//   node --experimental-websocket walkthrough.mjs SITE [SCREENSHOT_FOLDER] [ACTIVITY...]
// NURSERY_SIZE=WxH sets every page's size.
import { mkdirSync } from "node:fs";
import { resolve } from "node:path";
import { activities, enter } from "./activities.mjs";
import { check, finish } from "./checks.mjs";
import { launch, serve } from "./devtools.mjs";
import { Player, pause } from "./player.mjs";

const site = resolve(process.argv[2] || "build/web");
const shots = process.argv[3] || undefined;
const only = process.argv.slice(4);
/// The pages' sizes, one a journey: the design's shape, a tablet's and a long phone's.
const sizes = (process.env.NURSERY_SIZE ? [process.env.NURSERY_SIZE] : ["1067x600", "1024x768", "1067x600", "1560x720"])
  .map((size) => size.split("x").map(Number));
if (shots) mkdirSync(shots, { recursive: true });
const server = await serve(site);

/// The pages, each with a share of the activities that takes about as long as the others'.
const journeys = [["BrushTeeth", "MiniGame2", "PlayInSide", "Wear", "MiniGame1"], ["meal_little", "Shower"],
  ["meal_older", "PlayOutSide", "MiniGame3"], ["meal_dishes", "Diaper", "MiniGame4"]]
  .map((names) => names.filter((name) => !only.length || only.includes(name)))
  .filter((names) => names.length);

const settings = (page) => page.evaluate(
  "(() => { try { return FS.readFile('/data/settings.txt', {encoding: 'utf8'}); } catch (e) { return ''; } })()");
const soundIn = (text) => text.split("\n").find((line) => / VolumeSound /.test(line)) || "";

async function untilSaved(page, differs) {
  for (let tries = 0; tries < 60; ++tries) {
    const line = soundIn(await settings(page));
    if (differs(line)) return line;
    await pause(0.25);
  }
  return soundIn(await settings(page));
}

/// Opens the page at its title and goes into the hub, switching the sound off on the way where asked.
async function title(p, { toggleSound, visit }) {
  await p.waitFor("play", 120);
  check(`${p.name}: the title is Home on the ${visit} visit`, p.scene === "Home", p.scene);
  await p.shot(`title_${visit}`);
  let switched;
  if (toggleSound) {
    // The first save writes the switch as it starts.
    const before = await untilSaved(p.page, (line) => line !== "");
    for (const name of ["settings", "sound"]) {
      await p.wait(0.5);
      await p.tap(name);
    }
    switched = await untilSaved(p.page, (line) => line !== before);
    check("touching the sound switch saves it", switched !== before && switched !== "", switched);
    await p.wait(0.5);
    await p.tap("settings");
  }
  for (let tries = 0; tries < 10 && p.scene !== "Menu"; ++tries) {
    await p.tapIfSeen("play");
    await p.wait(1);
  }
  await p.waitForScene("Menu");
  await p.waitUntil(() => p.targets("bubble *").length === 4, "four bubbles");
  return switched;
}

async function reload(p) {
  await p.page.send("Page.reload", {});
  await pause(1);
  p.last = null;
}

async function journey(names, index) {
  const [width, height] = sizes[index % sizes.length];
  const page = await launch({ width, height });
  const p = new Player(page, { width, height, name: `page${index + 1}_${width}x${height}`, shots });
  try {
    await page.send("Page.navigate", { url: server.url });
    let switched;
    for (const visit of ["first", "later"]) {
      if (visit === "later") await reload(p);
      const left = await title(p, { toggleSound: index === 0 && visit === "first", visit });
      if (visit === "first") switched = left;
      else if (index === 0) {
        const now = soundIn(await settings(page));
        check("the sound switch is as it was left before the reload", now === switched, `${now}, not ${switched}`);
      }
      if (visit === "first") {
        await p.wait(1);
        await p.shot("hub");
      }
      for (const [order, name] of names.entries()) {
        const activity = activities.find((a) => a.label === name);
        // Each visit and each page brings other babies.
        const baby = activity.babies[(order + index + (visit === "later")) % activity.babies.length];
        const what = `${activity.name}${baby ? " with " + baby : ""} on the ${visit} visit`;
        const named = new Player(page, { width, height, name: `${name}_${visit}${baby ? "_" + baby : ""}`, shots });
        const began = Date.now();
        try {
          await enter(named, activity, baby);
          const how = await activity.play(named, { first: visit === "first", baby, foods: activity.foods });
          const took = `in ${Math.round((Date.now() - began) / 1000)} s`;
          check(`${what} is played to its end ${took}${how ? ": " + how : ""}`, true);
          check(`${what} misses no content`, named.last.missing.length === 0, JSON.stringify(named.last.missing));
        } catch (error) {
          check(`${what} is played to its end`, false, error.message);
          // The next activity starts from a fresh hub.
          await reload(named);
          await title(named, { visit });
        }
        p.last = named.last;
      }
    }
  } catch (error) {
    check(`${p.name}'s walkthrough`, false, error.stack);
  } finally {
    await page.close();
  }
}

const started = Date.now();
await Promise.all(journeys.map(journey));
server.close();
finish(` in ${Math.round((Date.now() - started) / 1000)} s`);
