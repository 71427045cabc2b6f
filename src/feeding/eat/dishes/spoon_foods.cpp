/*
 * Runs the foods eaten with a spoon or fork. The dish and its spoon keep separate counts: a press
 * takes a bite from both and shows the helping, and a release without a bite gives both back. The
 * fork's `Show` hides the helping, and the spoons add their own pose to it. A food's kind is
 * settled before `Serve`, because `Serve` already calls `Show`.
 */
#include "feeding/eat/dishes/spoon_foods.h"

#include "feeding/eat/eat_cues.h"
#include "feeding/eat/eat_scene.h"

namespace nursery {

void EatFork::Pressed() {
    helping->node().setActive(true);
    EatCountedPiece::Pressed();
}

void EatFork::Show() {
    helping->node().setActive(false);
}

void EatSpoon::Pressed() {
    // Undoes the tilt that the resting spoon may have.
    Pose(spriteThia_An, 0);
    iconThia->node().position = {0.27f, -0.99f};
    EatFork::Pressed();
}

void EatSpoon::Pose(const Sprite& sprite, float degrees) {
    iconThia->sprite = sprite;
    iconThia->node().rotation = degrees;
}

void EatBowlSpoon::ServeWith(const std::string& spoonful) {
    helping->sprite = Sprite::load(spoonful);
    Serve(bites);
}

void EatBowlSpoon::Show() {
    EatSpoon::Show();
    // No position is set while bites are left; `EatBatChaoItem_Thia::Show` adds its own.
    if (bitesLeft > 0) return Pose(spriteThia_Khuay, -38);
    Pose(spriteThia_An, 15);
    iconThia->node().position = {0.61f, -1.56f};
}

// A refusal is undone by hand: the helping is hidden and the bite taken by the press is given
// back, without the full `Show` that would change the pose. The report makes the bowl give back
// its bite too.
void EatBatChaoItem_Thia::Released(bool isBite) {
    if (!EatScene::Ins->isKhongAn) return EatSpoon::Released(isBite);
    EatFork::Show(); // NOLINT(bugprone-parent-virtual-call): a refused spoon keeps its pose.
    ++bitesLeft;
    report(Report::MOUSE_UP_NONE);
}

void EatBatChaoItem_Thia::Show() {
    EatBowlSpoon::Show();
    if (bitesLeft > 0) iconThia->node().position = {0.71f, -1.36f};
}

void EatYogurtItem_Thia::ShowYogurtItem() {
    static const std::array<Vec2, 4> places{{{0.52f, -1.24f}, {0.195f, -1.06f}, {0.195f, -1.02f}, {0.195f, -0.82f}}};
    EatSpoon::Show();
    bitesLeft > 0 ? Pose(spriteThia_Khuay, 0) : Pose(spriteThia_An, 38);
    // Indexed by the bites left, from 0 for the finished spoon to 3. The whole node moves here,
    // not just the icon.
    node().position = places.at(bitesLeft);
}

bool EatBowl::ShowFood(SpriteRenderer& food) const {
    // The result tells the callers whether `left - 1` can be used as an index; with nothing left,
    // `at` would throw.
    food.node().setActive(left > 0);
    return left > 0;
}

void EatBatChaoItem::InitBatChao() {
    fruitType = Config::GetCurrItemType(Config::ITEM_TYPE::Eat_MakeChao_Fruit);
    // Without a spoonful picture for the stored choice, bowl and spoon both fall back to the same
    // kind.
    if (!Sprite::find(EatBatChaoItem_Thia::spoonfuls + fruitType)) fruitType = "1_cauliflower";
    Serve(bites);
    eatBatChaoItem_Thia->InitBatChao_Thia(fruitType);
}

// Unlike the base version, this does not pass the press on to the owner; it hides the hint
// instead.
void EatBatChaoItem::Take() {
    --left;
    Show();
    eat::hideHint();
}

void EatBatChaoItem::ShowIconChao() {
    constexpr std::array heights{-0.1f, 0.0f, 0.125f};
    if (!ShowFood(*iconChao)) return;
    // A full bowl shows picture 1, and the number rises by one with each bite taken.
    iconChao->sprite = Sprite::load("Eat/Chao/bat/" + fruitType + "_" + std::to_string(bites + 1 - left));
    iconChao->node().position = {0, heights.at(left - 1)};
}

void EatBatNguCocItem::InitNguCoc() {
    nguCocType = Config::GetCurrItemType(Config::ITEM_TYPE::Cereal);
    if (!batAnimation->hasSkin(nguCocType)) nguCocType = batAnimation->skinNames().at(0);
    batAnimation->setSkin(nguCocType);
    Serve(bites);
    eatBatNguCocItem_Thia->InitBatNguCoc_Thia(nguCocType);
    batAnimation->play("idle4", true);
}

void EatBatNguCocItem::ShowBatNguCoc() {
    // Indexed by `left`: 3 plays `idle4`, and 0 plays `idle1`.
    constexpr std::array clips{"idle1", "xuc2", "xuc1", "idle4"};
    batAnimation->play(clips.at(left));
}

void EatSpaghettiItem::InitSpaghetti() {
    Serve(bites);
    eatSpagettiItem_Thia->InitSpaghetti_Thia();
}

void EatSpaghettiItem::ShowSpaghetti() {
    // The first level is the last portion, so `levels` needs an entry for each bite.
    if (ShowFood(*iconSpaghetti)) iconSpaghetti->sprite = levels.at(left - 1);
}

void EatYogurtItem::InitYogurt() {
    Serve(bites);
    eatYogurtItem_Thia->InitYogurtItem_Thia();
}

void EatYogurtItem::Take() {
    // Passed on before the count drops: a press with 3 left reports 3, where the base version
    // would report 2.
    Pass(Report::MOUSE_DOWN);
    --left;
    Show();
}

void EatYogurtItem::ShowIconYogurt() {
    static const std::array<Vec2, bites> places{{{0.05f, 0.046f}, {0.05f, 0.15f}, {0, 0.36f}}};
    if (!ShowFood(*iconYogurt)) return;
    iconYogurt->sprite = levels.at(left - 1);
    iconYogurt->node().position = places.at(left - 1);
}

} // namespace nursery
