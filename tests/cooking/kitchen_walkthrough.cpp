#include "kitchen_walkthrough.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"

namespace nursery {

void KitchenWalkthrough::makeMilk() {
    step("kettle", "Eat_donuocvaohinh", 1.8f);
    step("tin", "Eat_mucbotvaobinh1", 1.1f);
    waitFor("spoon");
    picture("spoonful");
    drag("spoon", "bottle mouth");
    wait(0.4f);
    picture("powder");
    EXPECT_TRUE(heard("Eat_mucbotvaobinh2"));
    step("bottle", "Eat_milkbottle_close", 2.5f);
    waitFor("finish");
}

void KitchenWalkthrough::makePorridge() {
    chooseIngredient("3");
    step("flour", "Eat_do_ngucoc", 1.7f);
    step("jug", "Eat_chao_donuocrabat", 1.8f);
    chooseIngredient("2_carrot");
    stir();
}

void KitchenWalkthrough::makeCereal() {
    step("carton", "Eat_do_nuoc", 1.8f);
    chooseIngredient("5");
    step("box", "Eat_dongucoc2", 1.6f);
    stir();
}

void KitchenWalkthrough::makePizza() {
    step("sauce", "Eat_pizza_tuongot", 1.6f);
    step("cheese", "Eat_pizza_phomai", 1.6f);
    step("sausage", "Eat_pizza_otdo", 0.9f);
    step("pepper", "Eat_pizza_otxanh", 2.7f);
    step("microwave", "Eat_pizza_bat", 2.4f);
    step("microwave", "Eat_pizza_tat", 1);
    step("cutter", "Eat_dao_cat_pizza", 2);
    waitFor("finish");
}

void KitchenWalkthrough::makeHamburger() {
    step("bun", "Eat_hamberger_open", 0.3f);
    step("lettuce", "Eat_hamberger_rau", 0.9f);
    step("cheese", "Eat_hamberger_phomai", 0.9f);
    step("tomato", "Eat_hamberger_cachua", 1.4f);
    step("meat", "Eat_hamberger_thit", 0.6f);
    waitFor("finish");
    EXPECT_TRUE(heard("Eat_hamberger_close"));
}

void KitchenWalkthrough::makeToast() {
    step("bread", "Eat_bread_duabanhmivaolo", 0.8f);
    step("toaster", "Eat_bread_bat", 1.4f);
    step("toaster", "Eat_bread_tat", 0.5f);
    step("cheese", "Eat_bread_phomai", 1.5f);
    step("egg", "Eat_bread_trung", 0.7f);
    waitFor("finish");
}

void KitchenWalkthrough::step(const std::string& prop, const std::string& sound, float midway) {
    waitFor(prop);
    wait(pictures_ == 0 ? 1.5f : 0.4f); // The first prop is there before the loading screen has gone.
    picture(prop);
    forgetSounds();
    tap(prop);
    EXPECT_FALSE(sees(prop)) << prop;
    wait(midway);
    picture(prop + "-under-way");
    EXPECT_TRUE(heard(sound)) << sound;
}

void KitchenWalkthrough::chooseIngredient(const std::string& id) {
    waitFor("close");
    wait(1);
    tap(id);
    wait(0.6f);
    picture("choice");
    tap("close");
}

void KitchenWalkthrough::stir() {
    step("spoon", "Eat_camthiakhuaybot1", 1.6f);
    rub("bowl", "bowl", 1.5f, {50, 20});
    picture("stirred");
    rub("bowl", "bowl", [&] { return sees("finish"); }, {50, 20});
}

void KitchenWalkthrough::picture(const std::string& name) {
    shot(fmt::format("{}-{:02}-{}", scenes::activeName(), ++pictures_, name));
}

} // namespace nursery
