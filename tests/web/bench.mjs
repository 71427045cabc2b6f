// The browser build's figures in Chromium: the time from opening the page to the title, the bytes downloaded before
// the first picture, and the frames a second and the cores of the browser's processes on the title and the hub.
// Each round starts a browser of its own, measures the floor (a page that draws one window-filling picture a frame,
// the least any game in the browser costs) and then the game; the figures are the medians of the rounds.
//   node --experimental-websocket bench.mjs SITE [SECONDS] [ROUNDS]
import { readFileSync, readdirSync } from "node:fs";
import { resolve } from "node:path";
import { launch, serve } from "./devtools.mjs";

const site = resolve(process.argv[2] || "build/web");
const seconds = Number(process.argv[3] || 5);
const rounds = Number(process.argv[4] || 5);
const warmUp = 2;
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

/// Frames the page shows a second, and the cores its processes take, over some seconds after warming up.
async function measure(page) {
  await pause(warmUp);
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

/// The floor: WebGL 2 drawing one textured quad over the whole window each frame, at the window's own pixel size.
const floorPage = `<!doctype html><body style="margin:0;overflow:hidden"><canvas style="display:block;width:100vw;height:100vh"></canvas>
<script>
const canvas = document.querySelector("canvas");
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext("webgl2", { alpha: false, antialias: false, depth: false });
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, "#version 300 es\\nout vec2 uv; void main() { uv = vec2(gl_VertexID & 1, gl_VertexID >> 1); gl_Position = vec4(uv * 2.0 - 1.0, 0, 1); }"));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, "#version 300 es\\nprecision mediump float; in vec2 uv; uniform sampler2D picture; uniform float shift; out vec4 colour; void main() { colour = texture(picture, uv + vec2(shift, 0)); }"));
gl.linkProgram(program);
gl.useProgram(program);
const size = 256, pixels = new Uint8Array(size * size * 4).map((_, i) => (i * 37) & 255);
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, size, size, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
const shift = gl.getUniformLocation(program, "shift");
const frame = (now) => { gl.uniform1f(shift, now / 4000); gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); requestAnimationFrame(frame); };
requestAnimationFrame(frame);
</script>`;

/// One round: the floor, then the game from opening its page to the hub.
async function round(server) {
  const page = await launch();
  try {
    await page.send("Page.navigate", { url: "data:text/html," + encodeURIComponent(floorPage) });
    const floor = await measure(page);
    const renderer = await page.evaluate(`(() => { const gl = document.createElement("canvas").getContext("webgl2");
      return gl.getParameter(gl.getExtension("WEBGL_debug_renderer_info").UNMASKED_RENDERER_WEBGL); })()`);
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
    return { renderer, toTitle, afterContent, firstPicture, floor, title: onTitle, hub: onHub };
  } finally {
    await page.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const server = await serve(site);
const results = [];
try {
  for (let i = 0; i < rounds; ++i) results.push(await round(server));
} finally {
  server.close();
}
const of = (pick) => median(results.map(pick));
// Where the browser cannot keep up, it shows fewer frames and spends less, so a frame's processor time is what
// compares across rounds and machines; "ratio" is the game's over the floor's in the same round.
const perFrame = (m) => (1000 * m.cores) / m.fps;
const line = (name, pick, ratio = true) => {
  const fps = of((r) => pick(r).fps), cores = of((r) => pick(r).cores), cost = of((r) => perFrame(pick(r)));
  const relative = ratio ? `, ratio ${of((r) => perFrame(pick(r)) / perFrame(r.floor)).toFixed(2)}` : "";
  console.log(`  ${name.padEnd(37)}${fps.toFixed(1)} frames/s, ${cores.toFixed(2)} cores, ${cost.toFixed(0)} core-ms a frame${relative}`);
};
console.log(`browser (Chromium, software WebGL), medians of ${rounds} rounds of ${seconds} s`);
console.log(`  WebGL drawn by                       ${results[0].renderer}`);
console.log(`  to the title after opening the page  ${of((r) => r.toTitle).toFixed(2)} s`);
console.log(`  to the title after the content came   ${of((r) => r.afterContent).toFixed(2)} s`);
// The content that the start opens differs with the seed that each round draws, so each round's is shown.
const megabytes = (r) => (r.firstPicture / 1e6).toFixed(2);
console.log(`  downloaded before the first picture  ${(of((r) => r.firstPicture) / 1e6).toFixed(1)} MB` +
  ` (rounds: ${results.map(megabytes).join(", ")})`);
line("floor", (r) => r.floor, false);
line("title", (r) => r.title);
line("hub", (r) => r.hub);
