// Every activity that the hub leads to, as a child plays it to its end by touch: the steps of each, taken from what
// the desktop's walkthroughs do, with only what is on screen to go by.
import { pause } from "./player.mjs";
import { babies, isLittle, pixelOf, until } from "./steps.mjs";
import { cook, isCooking } from "./cooking.mjs";

async function leave(p) {
  await p.tap("back");
  await p.waitForScene("Menu");
}

/// The bath: the tutorial on a first visit, toys on a later one, and then the drying, which leads to the wardrobe.
async function bath(p, { first }) {
  const at = (x, y) => pixelOf(p, [(x - 667) / 100, (375 - y) / 100]);
  await p.wait(1);
  await p.tap("valve");
  await p.wait(1.5);
  await p.shot("filling");
  // The tub is full when the gel or a toy can be had; a tap on the valve then shuts the water off.
  await p.wait(6);
  await p.tap("valve");
  await p.wait(1.5);
  if (first) {
    await p.tap("gel");
    await p.wait(4.7);
    await p.tap("shampoo");
    await p.wait(3.3);
    // Zigzags over the hair until the foam asks for the water.
    await lather(p, at(560, 215), 215, () => p.heard("Shower_OpenWater") || p.timesHeard("Shower_foam") > 3, at);
    await rinse(p);
    await p.tap("gel");
    await p.wait(2.5);
    await p.tap("sponge");
    await p.wait(1);
    await lather(p, "sponge", 490, () => false, at);
    await rinse(p);
    await p.tap("duck");
  } else {
    for (const toy of ["duck", "turtle"]) {
      await p.tap(toy);
      await p.waitForGone(toy);
      await p.wait(1.3);
    }
  }
  await p.waitFor("next");
  await p.shot("played");
  await p.tap("next");
  await p.waitForScene("WearShower");
  for (const [tool, over, next] of [["towel", "Baby", "dryer"], ["dryer", "CheckNameHair", "comb"],
    ["comb", "CheckNameHair", "powder"]]) {
    await p.waitFor(tool);
    await p.wait(2);
    await p.rub(tool, over, () => p.sees(next));
  }
  await p.wait(0.5);
  await p.tap("powder");
  await p.waitFor("next");
  await p.wait(0.6);
  await p.shot("dry");
  await p.tap("next");
  await p.waitForScene("Wear");
  await p.wait(2);
  await p.shot("end");
  await leave(p);
}

async function lather(p, from, top, done, at) {
  await p.press(from);
  for (let stroke = 0; stroke < 6 && !done(); ++stroke) {
    for (let i = 0; i <= 20 && !done(); i += 2) {
      await p.moveTo(at(667 + (stroke % 2 ? 10 - i : i - 10) * 12, top + (stroke % 2) * 40), 0.06);
      if (i % 6 === 0) await p.state();
    }
  }
  await p.release();
  await p.wait(1);
}

async function rinse(p) {
  await p.tap("valve");
  await p.wait(6.4);
  await p.tap("valve");
  await p.wait(1.5);
}

/// The wardrobe: something chosen in every category, which dresses the baby, and back to the hub.
async function wardrobe(p) {
  await p.waitFor("category 0");
  await p.wait(1);
  const categories = p.targets("category *").map((t) => t.name);
  for (const category of categories) {
    await p.tap(category);
    await p.wait(1);
    await p.tap("2");
    await p.wait(0.8);
  }
  await p.waitUntil(() => p.heard("Wear_wear"), "the baby to be dressed");
  await p.shot("end");
  await leave(p);
}

/// The diaper: the hints followed as a child follows them, until a fresh diaper is chosen.
async function diaper(p) {
  await p.waitFor("Diaper");
  await p.wait(2);
  await until(p, () => p.sees("3"), "the fresh diapers", async (turn) => {
    // The wipe and the powder go by themselves once used.
    if (p.sees("dirty diaper")) await p.drag("dirty diaper", "Trash");
    else if (p.sees("powder")) await p.tapIfSeen("powder");
    else if (p.sees("wipe")) {
      await p.tapIfSeen("wipe");
      await p.wait(1);
      if (p.sees("wipe")) await p.drag("wipe", "Diaper");
    } else await p.swipe("Diaper", [turn % 3 === 2 ? -130 : 130, 0]);
    await p.wait(1.5);
  });
  await p.wait(1);
  await p.tap("3");
  await p.waitUntil(() => p.heard("Diaper_Complete"), "the diaper to be done");
  await p.wait(3);
  await p.shot("end");
  await leave(p);
}

/// The evening: teeth brushed, a pyjama put on, and the baby to bed, until it wakes and suggests what comes next.
async function evening(p, { first, baby }) {
  // The brush opens, and the tube answers once it is open, and only once.
  await until(p, () => p.heard("BrushTeeth_Mounth"), "the sip from the cup", async (turn) => {
    for (let squeeze = 0; turn < 2 && squeeze < 3; ++squeeze) {
      await p.wait(1.2);
      await p.tap(squeeze ? "toothpaste" : "brush");
    }
    await p.wait(2.5);
    // Brushes a while and lets go, and then tries the cup, which can be had once the teeth are clean.
    if (p.sees("brush")) await p.rub("brush", "teeth", 3);
    await p.wait(1.5);
    await p.drag("cup", "teeth");
    await p.wait(0.5);
  }, 10);
  await p.wait(6);
  await p.rub("towel", "face", () => p.heard("BrushTeeth_complete") || p.scene !== "BrushTeeth");
  await p.waitForScene("WearSleep");
  await p.wait(1.5);
  await p.shot("pyjamas");
  for (const name of ["samples", first ? "sample 3" : "sample 2"]) {
    await p.tap(name);
    await p.wait(1);
  }
  await p.tap("next");
  await p.waitForScene("Sleep");
  await p.wait(2.5);
  await p.shot("bedroom");
  if (p.sees("window")) await p.tap("window");
  await p.wait(1);
  await p.swipe("blanket", [0, -160]);
  await p.wait(0.5);
  for (const [prop, cell] of [["blanket", "2"], ["bears", "2"]]) {
    await p.tap(prop);
    await p.wait(0.7);
    await p.tap(cell);
    await p.waitForGone("close");
    await p.wait(1);
  }
  // The first evening teaches two toys' lullabies and the rocking of the bed; then the light goes off, mosquitoes
  // may come, and the alarm clock rings in the morning. Sheep may come to be counted on any evening.
  const toys = isLittle(baby) ? [["turtle", "Sleep_turtle"], ["music toy", "Sleep_music2_rotate"]]
    : [["book", "Sleep_BookPlay"], ["music box", "Sleep_MusicPlay"]];
  const steps = first ? toys : [];
  await until(p, () => p.sees("suggestion"), "the morning's suggestion", async () => {
    if (p.sees("sheep")) await p.tap("sheep");
    else if (p.sees("mosquito")) await p.tap("mosquito");
    else if (p.heard("Sleep_ClockRing") && p.sees("clock")) await p.tap("clock");
    else if (steps.length) {
      // A toy that the evening does not ask for yet stays silent, and is asked again.
      const [toy, lullaby] = steps[0];
      await p.tap(toy);
      await p.wait(4);
      if (p.heard(lullaby)) {
        steps.shift();
        await p.tap(toy);
        await p.tap("lamp");
        await p.wait(13.5);
      }
    } else if (!p.heard("Sleep_TurnOffLight")) {
      // The bed rocked, where it asks for it, and the light off.
      await p.swipe("blanket", [-200, 0]);
      await p.wait(2.5);
      await p.tap("lamp");
      await p.wait(1);
    }
    await p.wait(0.4);
  }, 150);
  await p.wait(1);
  await p.shot("end");
  await p.tap("suggestion");
  await p.waitUntil((s) => s.scene !== "Sleep", "the suggested activity");
  await p.wait(2);
  await leave(p);
}

/// The play room: toys taken one after another, each with its own sound.
async function playRoom(p) {
  await p.waitFor("back");
  for (const [toy, sound] of [["ball", "ball"], ["drum", "drum"], ["hat", "cap"], ["teddy", "toy2"]]) {
    // A toy waits while the one before is still being played with.
    await until(p, () => p.heard("PlayInSide_" + sound), `the ${toy}'s sound`, async () => {
      await p.tap(toy);
      await p.wait(2);
    }, 8);
  }
  await p.wait(1.4);
  await p.shot("end");
  await leave(p);
}

/// The garden: four attractions built from their pieces, each piece tried on the spots until it fits, and then one
/// ridden.
async function garden(p) {
  await until(p, () => p.targets("ride *").length >= 4 && !p.sees("piece"), "the rides", async (turn) => {
    const spots = p.targets("spot *").map((t) => t.name);
    if (p.sees("piece") && spots.length) {
      await p.wait(0.6);
      await p.drag("piece", spots[turn % spots.length]);
    }
    await p.wait(0.6);
  }, 100);
  await p.waitUntil(() => p.heard("DataSoundCommom_phao_hoa"), "the fireworks of a finished garden");
  await p.wait(3);
  const ride = p.targets("ride *")[0].name;
  await p.hold(ride, 0.3);
  await p.wait(3);
  await p.shot("end");
  await leave(p);
}

/// The washstand before the meal, and the meal itself: the foods of `foods` ordered from the menu one after another,
/// each cooked where it has a kitchen and eaten up, and then the baby's wishes followed until a full baby's wish
/// leads away from the table.
async function meal(p, { first, baby, foods }) {
  await washHands(p, baby);
  await p.waitForScene("Eat2");
  await p.wait(1.5);
  // A first visit teaches the bib.
  if (first) {
    await choose(p, "bib");
    await choose(p, "2");
  }
  const ordered = [...foods];
  const served = [];
  for (let food = 0; p.scene === "Eat2" && food < 8; ++food) {
    await p.waitUntil(() => p.scene !== "Eat2" || p.sees("wish") || p.sees("fruits"), "the menu or a wish");
    await p.wait(1);
    if (p.scene !== "Eat2") break;
    if (p.sees("wish")) {
      await p.shot(`wish_${food}`);
      await followWish(p);
      served.push("the wish");
    } else {
      const next = ordered.shift() ?? "cakes";
      await order(p, next);
      served.push(next);
    }
    await p.waitUntil((s) => (s.scene !== "Eat2" && s.scene !== "Loading") || p.sees("food*"), "the food");
    if (isCooking(p.scene)) {
      served[served.length - 1] += ` cooked in ${p.scene}`;
      await cook(p);
      await p.wait(1.5);
    } else if (p.scene !== "Eat2") served[served.length - 1] += ` for ${p.scene}`;
    if (p.scene === "Eat2") {
      await p.shot(`served_${food}`);
      await eatUp(p);
    }
  }
  if (p.scene === "Eat2") await p.giveUp("a full baby's wish that leads away from the table");
  await p.wait(2);
  await p.shot("end");
  await leave(p);
  return served.join(", ");
}

async function washHands(p, baby) {
  const stroke = async (y) => {
    await p.press("soap");
    await p.moveTo(pixelOf(p, [-3.2, y]), 0.15);
    await p.moveTo(pixelOf(p, [3.2, y + 0.1]), 0.5);
    await p.release();
    await p.wait(1);
  };
  await p.waitFor("soap");
  await p.wait(0.8);
  await until(p, () => p.sees("tap"), "the tap", (turn) => (p.sees("soap") ? stroke(turn % 2 ? -2.2 : -0.8) : p.wait(0.5)), 16);
  await p.tap("tap");
  await p.wait(1.5);
  await p.tap("tap");
  await p.waitFor("towel");
  await p.wait(0.4);
  // Each hand in turn, until both are dry.
  await until(p, () => p.sees("finish"), "dry hands", async (turn) => {
    if (p.sees("towel")) await p.rub("towel", pixelOf(p, [turn % 2 ? 1.8 : -1.8, -1.6]), 4, [150, 60]);
    await p.wait(0.5);
  }, 12);
  await p.shot("washed");
  // The older ones press the button just as it would press itself; the younger ones leave it to the button.
  if (!isLittle(baby)) {
    await p.wait(2.7);
    await p.tapIfSeen("finish");
  }
}

async function choose(p, name) {
  await p.waitFor(name);
  await p.wait(1.2);
  await p.tap(name);
  await p.wait(0.8);
}

/// Where each food is on the menu, and which choice of a drinks menu or a picker then takes it, by the baby's age.
const menu = {
  milk: ["milk"], porridge: ["meal"], juice: ["fruits"], cakes: ["cakes"],
  cereal: ["milk", "drink cereal"], "fruit plate": ["fruits"],
  pizza: ["meal", "pizza"], hamburger: ["meal", "hamburger"], banh_mi: ["meal", "banh_mi"],
};

async function order(p, food) {
  const [button, choice] = menu[food];
  await p.tap(button);
  await p.wait(1.2);
  if (choice?.startsWith("drink")) await choose(p, choice);
  else if (choice) await pick(p, choice);
}

/// The wish's bubble tapped, and what it offers taken: a drink or a dish where it opens a menu. A wish for a dish is
/// met by one that is not the hamburger, which the baby counts with the cakes.
async function followWish(p) {
  await p.tap("wish");
  // What was eaten before is cleared away first.
  await p.wait(2);
  await p.waitUntil((s) => s.scene !== "Eat2" || p.sees("drink cereal") || p.sees("spaghetti") || p.sees("food*"),
    "what the wish leads to");
  if (p.sees("drink cereal")) await choose(p, "drink cereal");
  else if (p.sees("spaghetti")) await pick(p, wishedDishes[wishes++ % wishedDishes.length]);
}
const wishedDishes = ["pizza", "banh_mi"];
let wishes = 0;

/// Eats what is served bite by bite, and wipes the mouth after it, until the menu or a wish says that it is finished.
const eatUp = (p) => until(p, () => p.sees("wish") || (p.sees("fruits") && !p.sees("food*") && !p.sees("tissue")),
  "the food finished", async () => {
    if (p.sees("food*")) await p.drag("food*", "mouth", 0.5);
    else if (p.sees("tissue")) await p.rub("tissue", "mouth", 2);
    await p.wait(0.7);
  }, 80);

/// Pages down the picker until a cell is in full view, and takes it.
async function pick(p, id) {
  const inView = () => p.targets(id).some((t) => t.rect[3] > p.onScreen([0, 100])[1]);
  for (let page = 0; page < 10 && !inView(); ++page) {
    await p.wait(1.2);
    await p.tap("down");
    await p.wait(0.8);
    await p.state();
  }
  await p.wait(1.2);
  await p.tap(id);
  await p.wait(0.8);
}

/// The mini games, played by trying, as a small child does, until the game is over. `player` makes, for each game,
/// what gives the next move.
const tries = (player) => async (p) => {
  const moves = player();
  await p.waitFor("back");
  await p.wait(3);
  await until(p, () => p.sees("replay"), "the game's end", async (turn) => {
    const move = moves(p, turn);
    // What the drop brought is heard a moment later.
    if (move) await p.drag(move[0], move[1], 0.2);
    await p.wait(0.3);
  }, 400);
  return gameOver(p);
};

/// Leaves a game that is over, and says how it ended.
async function gameOver(p) {
  await p.wait(1.5);
  await p.shot("end");
  const times = (...ends) => ends.reduce((sum, end) => sum + p.timesHeard(p.scene + end), 0);
  const [won, right, wrong] = [times("_Win"), times("_true", "_True"), times("_false", "_False")];
  await leave(p);
  return `${won ? "won" : "lost when the time ran out"}, ${right} right and ${wrong} wrong moves`;
}
const rect = (t) => [t.rect[0] + t.rect[2] / 2, t.rect[1] + t.rect[3] / 2];
const cycle = (list, turn) => (list.length ? list[turn % list.length] : null);

async function candies(p) {
  await p.waitFor("basket");
  await p.wait(3);
  await p.press("basket");
  while (!p.sees("replay")) {
    await p.state();
    const basket = p.targets("basket")[0];
    const above = p.targets("candy").filter((c) => basket && c.rect[1] < basket.rect[1]);
    const lowest = above.sort((a, b) => b.rect[1] - a.rect[1])[0];
    if (lowest && basket) await p.moveTo([rect(lowest)[0], rect(basket)[1]], 0.2);
    else await pause(0.2);
  }
  await p.release();
  return gameOver(p);
}

/// Carries each picture to the shadow that has its shape, as a child sees it: the two show pictures of one name.
const shadowMatcher = () => (p) => {
  const shadows = p.targets("shadow");
  for (const piece of p.targets("piece")) {
    const shadow = shadows.find((t) => t.picture && t.picture === piece.picture);
    if (shadow) return [rect(piece), rect(shadow)];
  }
  return null;
};

/// Carries the toy in sight to a basket: to the one where its kind went before, or else to the next one untried.
function toySorter() {
  const known = new Map(), untried = new Map();
  let last = null, sorted = 0, refused = 0;
  return (p) => {
    if (last && p.timesHeard("MiniGame3_true") > sorted) known.set(last.toy, last.basket);
    else if (last && p.timesHeard("MiniGame3_false") > refused) {
      known.delete(last.toy);
      untried.set(last.toy, (untried.get(last.toy) ?? 0) + 1);
    }
    [sorted, refused, last] = [p.timesHeard("MiniGame3_true"), p.timesHeard("MiniGame3_false"), null];
    const toy = p.targets().find((t) => ["car", "duck", "teddy"].includes(t.name));
    const baskets = p.targets("basket *").map((t) => t.name);
    if (!toy || !baskets.length) return null;
    const basket = known.get(toy.name) ?? baskets[(untried.get(toy.name) ?? 0) % baskets.length];
    last = { toy: toy.name, basket };
    return [rect(toy), basket];
  };
}

const stations = ["bath", "bed", "horse", "table"];
export const activities = [
  { name: "Shower", play: bath },
  { name: "Wear", play: wardrobe },
  { name: "Diaper", play: diaper, babies: ["boy_1y", "girl_1y"] },
  { name: "BrushTeeth", play: evening },
  { name: "PlayInSide", play: playRoom },
  { name: "PlayOutSide", play: garden },
  // The meal three times over, so that every kitchen is cooked on a first visit and on a later one.
  { name: "Eat_HandWashing", label: "meal_little", play: meal, babies: ["boy_1y", "girl_1y"],
    foods: ["milk", "porridge", "juice"] },
  { name: "Eat_HandWashing", label: "meal_older", play: meal, babies: ["boy_3y", "girl_3y"],
    foods: ["cereal", "pizza", "fruit plate"] },
  { name: "Eat_HandWashing", label: "meal_dishes", play: meal, babies: ["girl_3y", "boy_3y"],
    foods: ["hamburger", "banh_mi", "cakes"] },
  { name: "MiniGame1", miniGame: true,
    play: tries(() => (p, turn) => p.sees("waiting baby") && ["waiting baby", cycle(stations.filter((s) => p.sees(s)), turn)]) },
  { name: "MiniGame2", miniGame: true, play: candies },
  { name: "MiniGame3", miniGame: true, play: tries(toySorter) },
  { name: "MiniGame4", miniGame: true, play: tries(shadowMatcher) },
];
for (const activity of activities) {
  activity.babies ??= activity.miniGame ? [null] : babies;
  activity.label ??= activity.name;
}

/// From the hub into an activity by its menu, for a baby.
export async function enter(p, activity, baby) {
  await p.waitForScene("Menu");
  await p.wait(1);
  const buttons = activity.miniGame ? ["menu", "MenuMiniGame", activity.name] : ["menu", activity.name, baby];
  for (const button of buttons) {
    await p.waitFor(button);
    await p.wait(0.6);
    await p.tap(button);
  }
  await p.waitForScene(activity.name);
}
