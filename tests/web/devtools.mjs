// A browser driven through its DevTools protocol, and a server of the page's files, both on this machine only.
import { spawn } from "node:child_process";
import { createReadStream, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".png": "image/png",
};

/// Serves a folder on 127.0.0.1, on a port of its own choosing. Counts the bytes that it sends. While `down` is set
/// it drops every request, as where there is no network; a file for which `holds` says so waits in `held`, with the
/// means to answer it (`go`) or drop it (`drop`).
export async function serve(folder) {
  const served = { bytes: 0, down: false, holds: () => false, held: [] };
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname));
    const drop = () => request.socket.destroy();
    if (served.down) return drop();
    if (served.holds(path.slice(1))) {
      served.held.push({ file: path.slice(1), go: () => answer(path, response), drop });
      return;
    }
    answer(path, response);
  });
  const answer = (path, response) => {
    const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
    let size;
    try {
      if (!file.startsWith(folder)) throw new Error("outside");
      size = statSync(file).size;
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream",
      "Content-Length": size, "Cache-Control": "no-cache" });
    served.bytes += size;
    createReadStream(file).pipe(response);
  };
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  served.url = `http://127.0.0.1:${server.address().port}/`;
  served.close = () => server.close();
  return served;
}

/// Debian's Chromium, headless, with software WebGL and none of its own connections.
export async function launch({ width = 1334, height = 750 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "nursery-browser-"));
  const flags = ["--headless=new", "--remote-debugging-port=0", `--user-data-dir=${profile}`, "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
    // As where Chromium finds no graphics card: WebGL in SwiftShader, and the page put together on the CPU.
    "--disable-gpu-compositing", `--window-size=${width},${height}`, "about:blank"];
  // Chromium refuses to start as root unless its sandbox is off; the project's users are not root.
  if (process.getuid?.() === 0) flags.unshift("--no-sandbox");
  const browser = spawn(process.env.CHROMIUM || "chromium", flags, { stdio: ["ignore", "ignore", "pipe"] });
  const address = await new Promise((found, failed) => {
    let text = "";
    browser.stderr.on("data", (chunk) => {
      text += chunk;
      const match = /DevTools listening on (ws:\S+)/.exec(text);
      if (match) found(match[1]);
    });
    browser.on("exit", () => failed(new Error("Chromium ended: " + text)));
  });
  const pages = await (await fetch(new URL("/json/list", address.replace("ws:", "http:")))).json();
  const page = await connect(pages.find((target) => target.type === "page").webSocketDebuggerUrl);
  page.close = async () => {
    page.socket.close();
    browser.kill();
    await new Promise((ended) => browser.exitCode !== null ? ended() : browser.once("exit", ended));
    // Its helper processes may still be writing there for a moment.
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch {}
  };
  page.processes = () => browser.pid;
  await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await page.send("Runtime.enable");
  await page.send("Page.enable");
  return page;
}

async function connect(address) {
  const socket = new WebSocket(address);
  await new Promise((open, failed) => {
    socket.onopen = open;
    socket.onerror = failed;
  });
  const waiting = new Map();
  // `on` maps the names of further events to what handles them.
  const page = { socket, console: [], on: {} };
  let last = 0;
  socket.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (data.id && waiting.has(data.id)) {
      const { done, failed } = waiting.get(data.id);
      waiting.delete(data.id);
      data.error ? failed(new Error(data.error.message)) : done(data.result);
    } else if (data.method === "Runtime.consoleAPICalled") {
      page.console.push(data.params.args.map((arg) => arg.value).join(" "));
    } else if (data.method === "Runtime.exceptionThrown") {
      page.console.push("exception: " + data.params.exceptionDetails.exception?.description);
    } else if (page.on[data.method]) {
      page.on[data.method](data.params);
    }
  };
  page.send = (method, params = {}) => new Promise((done, failed) => {
    waiting.set(++last, { done, failed });
    socket.send(JSON.stringify({ id: last, method, params }));
  });
  /// What an expression gives in the page, awaited.
  page.evaluate = async (expression) => {
    const result = await page.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails) throw new Error(result.exceptionDetails.exception?.description || expression);
    return result.result.value;
  };
  /// A finger down at a point of the page and up again, as a touch screen sends it.
  page.tap = async (x, y) => {
    await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
    await new Promise((later) => setTimeout(later, 80));
    await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  };
  return page;
}
