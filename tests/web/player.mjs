// Plays the page by touch alone, by the names of what is on screen as window.nursery.state() gives them, in the
// words of the desktop's walkthroughs: tap, hold, drag, swipe, rub, and waits that end a run with a list of what is
// there when what they wait for does not come.
import { writeFileSync } from "node:fs";
import { join } from "node:path";

const designArea = [1334, 750];
/// How long, in seconds, a wait lasts before it fails.
export const patience = 30;
const stepTime = 1 / 60;
const rubsPerSecond = 2.5;

export const pause = (seconds) => new Promise((later) => setTimeout(later, seconds * 1000));

/// Whether a target's name matches a pattern, where a "*" at the end stands for any ending.
const matches = (name, pattern) => (pattern.endsWith("*") ? name.startsWith(pattern.slice(0, -1)) : name === pattern);
export const centre = (target) => [target.rect[0] + target.rect[2] / 2, target.rect[1] + target.rect[3] / 2];

export class Player {
  /// A page from devtools.mjs's launch, its size, and a name for its run's messages and pictures.
  constructor(page, { width, height, name, shots }) {
    Object.assign(this, { page, width, height, name, shots });
    this.last = null;
    this.sounds = [];
    this.finger = [0, 0];
  }

  async state() {
    const s = await this.page.evaluate("window.nursery && window.nursery.started ? window.nursery.state() : null");
    if (s) {
      this.sounds.push(...s.sounds);
      this.last = s;
    }
    return s;
  }

  /// The targets of the last state whose names match.
  targets(pattern = "*") {
    return (this.last?.targets || []).filter((target) => matches(target.name, pattern));
  }
  sees(pattern) {
    return this.targets(pattern).length > 0;
  }
  get scene() {
    return this.last?.scene;
  }

  /// Whether, and how often, a clip whose path is or ends in this one has started since the start or `forgetSounds`.
  timesHeard(clip) {
    return this.sounds.filter((path) => path === clip || path.endsWith("/" + clip)).length;
  }
  heard(clip) {
    return this.timesHeard(clip) > 0;
  }
  forgetSounds() {
    this.sounds = [];
  }

  async waitUntil(done, what = "a condition", seconds = patience) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const s = await this.state().catch(() => null);
      if (s && done(s)) return s;
      const failure = await this.page.evaluate("window.nursery && window.nursery.failure").catch(() => null);
      if (failure || Date.now() > deadline) return this.giveUp(what, failure);
      await pause(0.1);
    }
  }
  /// The first target of the name, once there is one.
  async waitFor(name, seconds = patience) {
    await this.waitUntil(() => this.sees(name), `the target "${name}"`, seconds);
    return this.targets(name)[0];
  }
  waitForGone(name, seconds = patience) {
    return this.waitUntil(() => !this.sees(name), `the target "${name}" to go`, seconds);
  }
  waitForScene(name, seconds = patience) {
    return this.waitUntil((s) => s.scene === name, `the scene "${name}"`, seconds);
  }
  /// Lets the game play on for a while.
  async wait(seconds) {
    await pause(seconds);
    await this.state();
  }

  /// Where a place is: a target's middle, waited for, or a pixel [x, y] from the top left.
  async locate(place) {
    return typeof place === "string" ? centre(await this.waitFor(place)) : place;
  }
  /// The same, once a target has come to rest, as a child waits for a thing to stop before taking it.
  async aimAt(place) {
    if (typeof place !== "string") return place;
    let before = await this.locate(place);
    for (const deadline = Date.now() + 2000; Date.now() < deadline;) {
      await pause(0.1);
      const now = await this.locate(place);
      if (Math.hypot(now[0] - before[0], now[1] - before[1]) < 1) return now;
      before = now;
    }
    return before;
  }

  /// The pixels that some design pixels take up.
  onScreen([x, y]) {
    const scale = Math.min(this.width / designArea[0], this.height / designArea[1]);
    return [x * scale, y * scale];
  }

  async touch(type, point) {
    const touchPoints = point ? [{ x: point[0], y: point[1], id: 1 }] : [];
    await this.page.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async press(place) {
    this.finger = await this.aimAt(place);
    await this.touch("touchStart", this.finger);
  }
  async moveFinger(point) {
    this.finger = point;
    await this.touch("touchMove", point);
  }
  /// Carries the finger to a place over some seconds; a named goal is followed if it moves on the way.
  async moveTo(place, seconds = 0.3) {
    let goal = await this.locate(place);
    const steps = Math.max(Math.round(seconds / (2 * stepTime)), 1);
    for (let left = steps; left > 0; --left) {
      if (typeof place === "string" && left % 4 === 0 && (await this.state()) && this.sees(place))
        goal = centre(this.targets(place)[0]);
      const [x, y] = this.finger;
      await this.moveFinger([x + (goal[0] - x) / left, y + (goal[1] - y) / left]);
      await pause(seconds / steps);
    }
  }
  async release() {
    await this.touch("touchEnd");
    await pause(0.05);
  }

  async tap(place) {
    await this.hold(place, 0.05);
  }
  /// Taps a target where the last state saw it, if it saw it, without waiting for it: for what may go by itself.
  async tapIfSeen(name) {
    const found = this.targets(name)[0];
    if (found) await this.tap(centre(found));
    return Boolean(found);
  }
  async hold(place, seconds) {
    await this.press(place);
    await pause(seconds);
    await this.release();
  }
  async drag(from, to, rest = 0.1) {
    await this.press(from);
    await this.moveTo(to);
    await pause(rest);
    await this.release();
  }
  /// A quick stroke, by so many design pixels to the right and down.
  async swipe(from, by) {
    await this.press(from);
    const [dx, dy] = this.onScreen(by);
    await this.moveTo([this.finger[0] + dx, this.finger[1] + dy], 0.15);
    await this.release();
  }
  /// Carries a tool to a place and rubs it to and fro there by `reach` design pixels, for some seconds or until
  /// `done` says, from the states read on the way, that it is done.
  async rub(tool, over, until, reach = [60, 0]) {
    const done = typeof until === "number" ? ((end) => () => Date.now() > end)(Date.now() + until * 1000) : until;
    await this.press(tool);
    await this.moveTo(over);
    const middle = this.finger;
    const [rx, ry] = this.onScreen(reach);
    const started = Date.now();
    for (let frames = 0; ; ++frames) {
      if (frames % 6 === 0 && (await this.state()) && done(this.last)) break;
      if (Date.now() - started > 4 * patience * 1000) {
        await this.release();
        return this.giveUp("the rubbing to be done");
      }
      const phase = Math.sin(((Date.now() - started) / 1000) * rubsPerSecond * 2 * Math.PI);
      await this.moveFinger([middle[0] + rx * phase, middle[1] + ry * phase]);
      await pause(2 * stepTime);
    }
    await this.release();
  }

  /// Writes NAME.png of what the page shows into the folder of pictures, where there is one.
  async shot(name) {
    if (!this.shots) return;
    const { data } = await this.page.send("Page.captureScreenshot", { format: "png" });
    writeFileSync(join(this.shots, `${this.name}_${name}.png`), Buffer.from(data, "base64"));
  }

  async giveUp(what, failure) {
    await this.shot("failure").catch(() => {});
    const s = this.last;
    const listed = (s?.targets || []).map((t) => `\n  ${t.name} at ${centre(t).map(Math.round).join(", ")}`).join("");
    const log = this.page.console.slice(-10).join("\n  ");
    throw new Error(`${this.name}: waited in vain for ${what}. In ${s?.scene} at frame ${s?.frame}` +
      `${failure ? ", after " + failure : ""}, the targets are:${listed}\n  the page's last words:\n  ${log}`);
  }
}
