// The browser build's figures in Chromium: the time from opening the page to the title, the bytes downloaded before
// the first picture, and the frames a second and the cores of the browser's processes on the title and the hub.
//   node --experimental-websocket bench.mjs SITE [SECONDS]
import { readFileSync, readdirSync } from "node:fs";
import { resolve } from "node:path";
import { launch, serve } from "./devtools.mjs";

const site = resolve(process.argv[2] || "build/web");
const seconds = Number(process.argv[3] || 5);
const pause = (s) => new Promise((later) => setTimeout(later, s * 1000));
const ticks = 100; // of the kernel's clock, a second

/// The processor time of a process and all below it, in seconds.
function cpuOf(root) {
  const children = new Map();
  const times = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /, "").split(" ");
      const parent = Number(fields[1]);
      times.set(Number(pid), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
    } catch {}
  }
  let total = 0;
  for (const stack = [root]; stack.length;) {
    const pid = stack.pop();
    total += times.get(pid) || 0;
    stack.push(...(children.get(pid) || []));
  }
  return total;
}

/// Frames the page shows a second, and the cores its processes take, over some seconds.
async function measure(page) {
  const cpu = cpuOf(page.processes());
  const started = Date.now();
  const frames = await page.evaluate(`new Promise((done) => {
    let count = 0;
    const end = performance.now() + ${seconds * 1000};
    const tick = (now) => (now < end ? (++count, requestAnimationFrame(tick)) : done(count));
    requestAnimationFrame(tick);
  })`);
  const elapsed = (Date.now() - started) / 1000;
  return { fps: frames / elapsed, cores: (cpuOf(page.processes()) - cpu) / elapsed };
}

async function stateWhen(page, test) {
  for (let tries = 0; tries < 1200; ++tries) {
    const s = await page.evaluate("window.nursery && window.nursery.started ? window.nursery.state() : null");
    if (s && test(s)) return s;
    await pause(0.1);
  }
  throw new Error("the game did not get there");
}

const server = await serve(site);
const page = await launch();
try {
  const opened = Date.now();
  await page.send("Page.navigate", { url: server.url });
  await stateWhen(page, () => true);
  // What had come in whole when the game started; the rest of the content is asked for only after that.
  const firstPicture = await page.evaluate(`performance.getEntries().filter((entry) => entry.responseEnd &&
    entry.responseEnd <= window.nursery.started).reduce((sum, entry) => sum + entry.encodedBodySize, 0)`);
  const title = await stateWhen(page, (s) => s.targets.some((t) => t.name === "play"));
  const toTitle = (Date.now() - opened) / 1000;
  // From the moment that the content which the game starts with had come in whole.
  const afterContent = await page.evaluate(`(performance.now() - Math.max(...performance.getEntriesByType("resource")
    .filter((entry) => entry.name.endsWith(".data") && entry.responseEnd <= window.nursery.started)
    .map((entry) => entry.responseEnd))) / 1000`);
  const onTitle = await measure(page);
  const play = title.targets.find((t) => t.name === "play");
  await page.tap(play.rect[0] + play.rect[2] / 2, play.rect[1] + play.rect[3] / 2);
  await stateWhen(page, (s) => s.scene === "Menu" && s.targets.filter((t) => t.name.startsWith("bubble")).length === 4);
  const onHub = await measure(page);
  console.log("browser (Chromium, software WebGL)");
  console.log(`  to the title after opening the page  ${toTitle.toFixed(2)} s`);
  console.log(`  to the title after the content came   ${afterContent.toFixed(2)} s`);
  console.log(`  downloaded before the first picture  ${(firstPicture / 1e6).toFixed(1)} MB`);
  console.log(`  title                                ${onTitle.fps.toFixed(1)} frames/s, ${onTitle.cores.toFixed(2)} cores`);
  console.log(`  hub                                  ${onHub.fps.toFixed(1)} frames/s, ${onHub.cores.toFixed(2)} cores`);
} finally {
  await page.close();
  server.close();
}
