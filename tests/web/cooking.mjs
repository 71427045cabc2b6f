// The kitchens that the meal leads to, each cooked by touch from its first step until it is served at the table.
// A step is a prop tapped until its sound says it did what it does, an ingredient chosen from a picker, or a prop
// carried somewhere; the steps are the desktop's kitchen walkthroughs'.
import { centre } from "./player.mjs";
import { until } from "./steps.mjs";

const tap = (prop, sound) => ({ prop, sound });
const carry = (prop, to, sound) => ({ prop, to, sound });
const choose = (ingredient) => ({ ingredient });
const stir = [tap("spoon", "Eat_camthiakhuaybot1"), { stir: true }];

const recipes = {
  EatMakeMilk: [tap("kettle", "Eat_donuocvaohinh"), tap("tin", "Eat_mucbotvaobinh1"),
    carry("spoon", "bottle mouth", "Eat_mucbotvaobinh2"), tap("bottle", "Eat_milkbottle_close")],
  EatMakeChao: [choose("3"), tap("flour", "Eat_do_ngucoc"), tap("jug", "Eat_chao_donuocrabat"), choose("2_carrot"),
    ...stir],
  Eat_MakeCereal: [tap("carton", "Eat_do_nuoc"), choose("5"), tap("box", "Eat_dongucoc2"), ...stir],
  Eat_MakePizza: [tap("sauce", "Eat_pizza_tuongot"), tap("cheese", "Eat_pizza_phomai"), tap("sausage", "Eat_pizza_otdo"),
    tap("pepper", "Eat_pizza_otxanh"), tap("microwave", "Eat_pizza_bat"), tap("microwave", "Eat_pizza_tat"),
    tap("cutter", "Eat_dao_cat_pizza")],
  Eat_MakeHamberger: [tap("bun", "Eat_hamberger_open"), tap("lettuce", "Eat_hamberger_rau"),
    tap("cheese", "Eat_hamberger_phomai"), tap("tomato", "Eat_hamberger_cachua"), tap("meat", "Eat_hamberger_thit")],
  Eat_MakeBread: [tap("bread", "Eat_bread_duabanhmivaolo"), tap("toaster", "Eat_bread_bat"),
    tap("toaster", "Eat_bread_tat"), tap("cheese", "Eat_bread_phomai"), tap("egg", "Eat_bread_trung")],
  Eat_MakeFruitJuice: [{ play: juice }],
  Eat_FruitCut: [{ play: fruitCut }],
};

export const isCooking = (scene) => scene in recipes;

/// Cooks what the kitchen on screen makes, and takes it to the table.
export async function cook(p) {
  const kitchen = p.scene;
  await p.wait(1.5);
  for (const [number, step] of recipes[kitchen].entries()) {
    if (step.play) await step.play(p);
    else if (step.ingredient) await chooseIngredient(p, step.ingredient);
    else if (step.stir) await until(p, () => p.sees("finish") || p.scene !== kitchen, "the stirring", () =>
      p.rub("bowl", "bowl", () => p.sees("finish") || p.scene !== kitchen, [50, 20]), 3);
    else await doneWhenHeard(p, step.sound, step.prop, () => step.to ? p.drag(step.prop, step.to, 0.3) : p.tap(step.prop));
    await p.shot(`${kitchen}_${number}`);
  }
  // The finish button presses itself on a later visit.
  await until(p, (s) => s.scene !== kitchen, "the way back to the table", async () => {
    await p.wait(1);
    await p.tapIfSeen("finish");
  }, 20);
  await p.waitForScene("Eat2");
}

/// Acts on a prop, once it is there and at rest, until its sound is heard.
async function doneWhenHeard(p, sound, prop, act) {
  p.forgetSounds();
  await p.waitFor(prop);
  await until(p, () => p.heard(sound), `the sound ${sound}`, async () => {
    if (p.sees(prop)) await act();
    await p.wait(1);
  }, 10);
}

async function chooseIngredient(p, id) {
  await p.waitFor("close");
  await p.wait(1);
  await until(p, () => !p.sees("close"), "the ingredient chosen", async () => {
    await p.tapIfSeen(id);
    await p.wait(0.6);
    await p.tapIfSeen("close");
    await p.wait(0.6);
  }, 6);
}

/// The lid opened, the fruit that was chosen found in the fridge by trying each, and the blender switched on and off.
async function juice(p) {
  await until(p, () => p.sees("top"), "the open blender", async () => {
    await p.tapIfSeen("lid");
    await p.wait(1);
  }, 8);
  await until(p, () => p.sees("switch"), "the fruit in the blender", async (turn) => {
    const fruits = p.targets("fruit");
    if (fruits.length) await p.drag(centre(fruits[turn % fruits.length]), "top", 0.2);
    await p.wait(1);
  }, 20);
  for (const sound of ["on", "off"]) {
    await p.waitFor("switch");
    await p.wait(0.5);
    await until(p, () => !p.sees("switch"), `the blender switched ${sound}`, async () => {
      await p.tapIfSeen("switch");
      await p.wait(0.5);
    }, 6);
    await p.shot(`juice_${sound}`);
  }
}

/// The fruit on the board taken, cut with the knife, and each piece tried on each outline until the plate is full.
async function fruitCut(p) {
  await p.waitFor("close");
  await p.wait(1);
  await until(p, () => p.sees("knife"), "the knife", async () => {
    await p.tapIfSeen("close");
    await p.wait(1);
  }, 6);
  await until(p, () => p.sees("piece*"), "the pieces", async () => {
    await p.tapIfSeen("knife");
    await p.wait(1.5);
  }, 8);
  await p.wait(1);
  await until(p, () => p.sees("finish") || p.scene !== "Eat_FruitCut", "the full plate", async (turn) => {
    const pieces = p.targets("piece*"), outlines = p.targets("outline");
    if (pieces.length && outlines.length) {
      const piece = pieces[turn % pieces.length], outline = outlines[Math.floor(turn / pieces.length) % outlines.length];
      await p.drag(centre(piece), centre(outline), 0.2);
    }
    await p.wait(0.5);
  }, 30);
}
