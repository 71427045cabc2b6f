/*
 * Plays the baby's eating clips with their sounds, and draws the dirt around its mouth and its
 * thought bubble. The scene starts a clip through one of the setters; when it completes,
 * BaybyAnimationCompleted chooses what follows: another clip, or idling and a report through
 * BabyManager_CallBack. InitBaby has to supply that callback first. The dirt is a single slot of
 * the skeleton, whose picture, tint and alpha are shared by all foods, so the last one shown
 * replaces the others.
 */
#include "feeding/eat/baby_eat_manager.h"

#include "engine/base/dice.h"
#include "engine/ui/ui_rect.h"
#include "feeding/eat/dishes/drinks.h"
#include "feeding/eat/eat_cues.h"
#include "feeding/eat/eat_scene.h"
#include "hub/baby/baby_config.h"

namespace nursery {
namespace {

using namespace BabyConfig;

// The slot that ShowDirt fills and that washing fades.
constexpr const char* dirtSlot = "shred";

Color juiceColor() {
    return Config::dicFruitJuice_Colors.at(chosenJuice());
}

void stopLoop() {
    SoundManager::Ins().StopSoundLoop();
}

void stopOneShot() {
    SoundManager::Ins().StopSound();
}

} // namespace

BabyEatManager::BabyEatManager() {
    deltaX = 0.15f;
    deltaY = 0.1f;
}

void BabyEatManager::onStart() {
    babyAnimation->completed.add(this, &BabyEatManager::BaybyAnimationCompleted);
    btnQuest->OnPointerClickCallBack_Completed.add(this, &BabyEatManager::TouchQuest);
}

void BabyEatManager::onUpdate() {
    if (isMixBlend) Blend();
}

// Copies the baby's type as it is now; a later change of Config::currBabyType shows only after
// another call.
void BabyEatManager::InitBaby(Config::GAME_SCENE /*scene*/, Action<Config::BABY_ACTION_TYPE> callback) {
    babyType = Config::currBabyType;
    BabyManager_CallBack = std::move(callback);
    atlasLoader->SetSkeletonAnim(*babyAnimation);
}

TrackEntry& BabyEatManager::Play(std::string_view clip, bool loop) {
    // Remembered so that Set_MouthOpen_Idle can tell whether the mouth is still meant to be open.
    stateAnim = clip;
    return babyAnimation->play(clip, loop);
}

void BabyEatManager::SetIdle() {
    stopLoop();
    Play(dice::between(0, 9) > 4 ? ANIM_IDLE_NGOI_IDLE2 : ANIM_IDLE_NGOI_IDLE, true);
}

void BabyEatManager::SetAnimation_PutIn() {
    Play(ANIM_EAT_PUTIN);
}

void BabyEatManager::Set_MouthOpen() {
    Play(dice::between(0, 1) == 1 ? ANIM_EAT_HAMOM2 : ANIM_EAT_HAMOM);
    stopOneShot();
    eat::loop(AudioType::Eat_mouth_open);
}

void BabyEatManager::Set_MouthOpen_Idle() {
    // Does nothing if another clip has been started since the mouth opened, so that clip is not
    // cut off.
    if (stateAnim == ANIM_EAT_HAMOM || stateAnim == ANIM_EAT_HAMOM2) Play(ANIM_EAT_IDLE_HAMOM, true);
}

void BabyEatManager::SetAnimation_Eating_ChangeJowl() {
    Play(ANIM_EAT_JOWL);
}

void BabyEatManager::SetAnimation_Eating_Milk() {
    stopLoop();
    Play(ANIM_EAT_DRINK2);
}

void BabyEatManager::SetAnimation_Eating_FruitJuice() {
    DrinkFromGlass(juiceColor());
}

void BabyEatManager::SetAnimation_Eating_Milk3Y() {
    DrinkFromGlass(Color::white());
}

void BabyEatManager::DrinkFromGlass(Color drink) {
    stopLoop();
    Play(ANIM_EAT_DRINK);
    // Juice and a three-year-old's milk share the clip; only the colour of this slot tells them
    // apart.
    babyAnimation->slot("smoothie").color = drink;
}

void BabyEatManager::SetAnimation_Eating_Chew1() {
    stopLoop();
    Play(ANIM_EAT_CHEW4);
    efxChew->play();
    eat::playOnce(AudioType::Eat_chew4, true);
}

void BabyEatManager::SetAnimation_Eating_Full() {
    stopLoop();
    // Sets the blend on the entry just started, so it applies to this one change of clip.
    Play(ANIM_EAT_FULL).mixDuration = 0.2f;
    eat::loop(AudioType::Eat_chew2);
}

void BabyEatManager::SetAnimation_Happy() {
    static constexpr std::pair<std::string_view, AudioType> cheers[]{{ANIM_EAT_HAPPY2, AudioType::Eat_happy},
                                                                     {ANIM_EAT_HAPPY3, AudioType::Eat_happy3},
                                                                     {ANIM_EAT_HAPPY4, AudioType::Eat_happy4}};
    // Drawn as a pair, so that the sound belongs to the clip.
    const auto& [clip, sound] = dice::pick(cheers);
    stopLoop();
    stopOneShot();
    Play(clip);
    eat::play(sound);
}

void BabyEatManager::Set_KoAn() {
    // One throw decides both the clip and the sound, so that they match.
    const bool isSecond = dice::between(0, 1) == 1;
    Play(isSecond ? ANIM_EAT_KOAN2 : ANIM_EAT_KOAN, true);
    stopOneShot();
    eat::loop(isSecond ? AudioType::Eat_koan2 : AudioType::Eat_koan);
}

void BabyEatManager::SetAnimation_WashMouth_Start222() {
    Play(ANIM_EAT_WASH_MOUTH).mixDuration = 0.5f;
}

void BabyEatManager::SetAnimation_WashMouth_Loop() {
    // The loop begins only while dirt is left. If the mouth was wiped clean during the start clip,
    // no new clip begins here.
    if (babyAnimation->slot(dirtSlot).color.a > 0) Play(ANIM_EAT_WASH_MOUTH2, true);
}

void BabyEatManager::SetAnimation_WashMouth_Start(Config::EAT_GAMETYPE kind) {
    using enum Config::EAT_GAMETYPE;
    // The dirt goes back on before the clip starts, because the washing loop looks at its alpha. A
    // kind not listed here keeps the dirt as it is.
    if (kind == SUA) SetMilk_WashMouth_Init();
    if (kind == CHAO) SetChao_WashMouth_Init();
    if (kind == BANH) SetCake_WashMouth_Init();
    if (kind == HOAQUA) SetFruitJuice_WashMouth_Init();
    SetAnimation_WashMouth_Start222();
}

void BabyEatManager::SetAnimation_WashMouth_Start(Config::PIZZA3Y_TYPE dish) {
    using enum Config::PIZZA3Y_TYPE;
    if (dish == SPAGHETTI) SetSpaghetti_WashMouth_Init();
    if (dish == CHIKEN) SetChicken_WashMouth_Init();
    if (dish == SAUSAGE) SetSausage_WashMouth_Init();
    if (dish == HAMBERGER) SetHamberger_WashMouth_Init();
    SetAnimation_WashMouth_Start222();
}

void BabyEatManager::BaybyAnimationCompleted(TrackEntry& entry) {
    using enum Config::BABY_ACTION_TYPE;
    const auto is = [name = entry.name](auto... clips) { return ((name == clips) || ...); };
    const auto finish = [this](Config::BABY_ACTION_TYPE action) {
        // Idling comes before the report, so that a clip started by the callback is not replaced
        // by the idle one.
        SetIdle();
        if (action == EAT_MILK_FINISHED) SetMilk_WashMouth_Init();
        BabyManager_CallBack(action);
    };
    // Pointing at the mouth leads back to idling, and a completed round of idling leads to
    // pointing again, so a baby left alone goes on alternating between the two.
    if (is(ANIM_EAT_JOWL, ANIM_EAT_PUTIN)) return SetIdle();
    // Milk drunk from the glass is reported as fruit juice as well, since it plays the same clip.
    if (is(ANIM_EAT_DRINK)) return finish(EAT_FRUITJUICE_FINISHED);
    if (is(ANIM_EAT_DRINK2)) return finish(EAT_MILK_FINISHED);
    if (is(ANIM_EAT_CHEW1, ANIM_EAT_CHEW3, ANIM_EAT_CHEW4)) return finish(EAT_CHEW_FINISHED);
    if (is(ANIM_EAT_HAPPY, ANIM_EAT_HAPPY2, ANIM_EAT_HAPPY3, ANIM_EAT_HAPPY4)) return finish(EAT_MILK_FINISHED2);
    if (is(ANIM_EAT_FULL)) return finish(EAT_FULL);
    if (is(ANIM_EAT_WASH_MOUTH)) return SetAnimation_WashMouth_Loop();
    if (is(ANIM_IDLE_NGOI_IDLE, ANIM_IDLE_NGOI_IDLE2)) return SetAnimation_PutIn();
    if (is(ANIM_EAT_HAMOM, ANIM_EAT_HAMOM2)) return Set_MouthOpen_Idle();
}

void BabyEatManager::Soil(const std::string& kind, float& alpha, int left, int bites) {
    // Of 3 bites, 2 left give an alpha of 1/3, 1 left gives 2/3 and none gives 1. The conversion
    // to float keeps the division from dropping the fraction.
    alpha = 1 - float(left) / float(bites);
    ShowDirt(kind, alpha);
}

void BabyEatManager::ShowDirt(const std::string& kind, float alpha, Color tint) {
    babyAnimation->slot(dirtSlot).color = tint.withAlpha(alpha);
    babyAnimation->setAttachment(dirtSlot, "item/shred/shred_" + kind);
}

void BabyEatManager::SetFruitJuice_WashMouth_Init() {
    // Juice has no picture of its own: the milk's is tinted with the colour of the chosen juice.
    ShowDirt("milk", 1, juiceColor());
}

void BabyEatManager::Set_WashMouth_Value(float dirt) {
    babyAnimation->slot(dirtSlot).color.a = dirt;
}

void BabyEatManager::SetWashMouth_Finised() {
    // Clears the tint along with the alpha, so no juice colour stays behind in the slot.
    babyAnimation->slot(dirtSlot).color = Color::white().withAlpha(0);
    SetAnimation_Happy();
}

void BabyEatManager::SetStart_MixBlend(Node& target) {
    // From now on each update blends the head, until SetMixBlend_Enable turns it off.
    isMixBlend = true;
    posTarget = target;
    PlayMixBlend();
}

void BabyEatManager::ShowEatQuest(const Sprite& food) {
    Think(food, food.nativeSize());
}

void BabyEatManager::ShowEatNextQuest(const Sprite& activity) {
    // Activity icons are all forced to one size, whereas food is shown at its own.
    Think(activity, {122, 118.5f});
}

void BabyEatManager::Think(const Sprite& icon, Vec2 size) {
    iconQuest->sprite = icon;
    // The size is set before the bubble opens, so it never shows the new icon at the last one's
    // size.
    UiRect::of(iconQuest->node()).setSize(size);
    think->ShowView();
}

void BabyEatManager::HideEatQuest() {
    // A bubble that is not showing is left alone, so callers need not check.
    if (think->isActiveAndEnabled()) think->HideView();
}

void BabyEatManager::TouchQuest() {
    // A bubble that is leaving has had its answer; a second one would clear away the food that it led to.
    if (!think->IsHiding()) EatScene::Ins->TouchQuest();
}

} // namespace nursery
