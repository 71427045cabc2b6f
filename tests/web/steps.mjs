// What the activities' steps share: the babies, a world point's pixel, and a step done again until it shows.
export const babies = ["boy_1y", "girl_1y", "boy_3y", "girl_3y"];
export const isLittle = (baby) => baby.endsWith("_1y");

/// A world point's pixel, for a window of the design's shape: 100 design pixels a unit, from the middle, y up.
export const pixelOf = (p, [x, y]) => {
  const [ux] = p.onScreen([100, 0]);
  return [p.width / 2 + x * ux, p.height / 2 - y * ux];
};

/// Does something again and again until what is on screen says it is done.
export async function until(p, done, what, act, tries = 30) {
  for (let turn = 0; turn < tries; ++turn) {
    await p.state();
    if (done(p.last)) return;
    await act(turn);
  }
  await p.waitUntil(done, what, 5);
}
