/*
 * Assembles the title scene: the camera and the garden, then the `HomeScene` component, then a
 * canvas whose logo, baby, buttons and popups are stored in that component as they are built. The
 * order of the steps matters for `listViews`, and for the popups, which come last on the canvas.
 */
#include "scenes/hub/title.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/callback_on_enable.h"
#include "hub/baby/baby_config.h"
#include "hub/title/home_scene.h"
#include "scenes/hub/title_popups.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "scenes/services/promotion_wall.h"

namespace nursery {
namespace {

// Serves both as the scale the baby is built with and as the one its spring ends on, so the two
// cannot drift apart.
constexpr float babyScale = 1.2f;

/// The canvas's place for a pixel of the design area.
Vec2 onCanvas(float x, float y) {
    return px(x, y) * pixelsPerUnit;
}

void addGarden(Node& scene) {
    addBackground(scene, "Title/garden");
    addSkeleton(scene, "scenery", "Title/scenery", px(0, 0), 0, "breeze");
}

SkeletonGraphic& addLogo(Node& canvas) {
    auto& logo = addBox(canvas, "logo", onCanvas(632, 172)).add<SkeletonGraphic>("Title/logo");
    // Without a mix the logo starts in the clip's own pose instead of blending into it.
    logo.play("logo").mixDuration = 0;
    return logo;
}

/// The baby springs up with a giggle when it is switched on.
SkeletonGraphic& addTitleBaby(Node& canvas) {
    SkeletonGraphic& baby = addUiBaby(
        addBox(canvas, "blanket", onCanvas(262, 628)),
        {.type = Config::BABY_TYPE::boy_1y, .scale = babyScale, .clip = std::string(BabyConfig::ANIM_HOME_BOY1Y)});
    Node& node = baby.node();
    // Switched off before the callback is added, so that building the scene does not set off the
    // spring and the giggle.
    node.setActive(false);
    node.add<CallbackOnEnable>().onCallEnable.add(node, [&node] {
        node.scale = Vec2(0);
        // Grows from 0 to 1.2 in 0.45 seconds; `OutBack` carries it a little past the end before
        // it settles.
        tween::scale(node, babyScale, 0.45f).ease(Ease::OutBack);
        SoundManager::Ins().PlaySoundFromClip(Clip::load("Sounds/Home/hello"));
    });
    return baby;
}

/// The five buttons rest behind the larger one that fans them out.
void addSettingsFan(Node& canvas, HomeScene& title) {
    Node& fan = addBox(canvas, "fan", {anchor::bottomLeft, 76, 66});
    title.listViews.push_back(addView(fan, Motion::Fade));
    fan.scale = Vec2(0.9f);
    title.btnSound = addRoundToggle(fan, "sound", Icon::SoundOn, Icon::SoundOff);
    title.btnMusic = addRoundToggle(fan, "music", Icon::MusicOn, Icon::MusicOff);
    title.btnInfo = addPlainButton(fan, "info", Icon::Info);
    title.btnShare = addPlainButton(fan, "share", Icon::Share);
    title.btnLanguage = addPlainButton(fan, "language", Icon::Language);
    title.btnSetting = addPlainButton(fan, "settings", Icon::Settings);
    title.btnSetting->node().scale = Vec2(1.15f);
}

} // namespace

void buildTitle(Node& scene) {
    addCamera(scene);
    addGarden(scene);
    HomeScene& title = scene.addChild("HomeScene").add<HomeScene>();

    Node& canvas = addCanvas(scene);
    title.logoAnimation = addLogo(canvas);
    title.babyAnimation = addTitleBaby(canvas);
    Node& playPlace = addBox(canvas, "play place", onCanvas(650, 490));
    playPlace.scale = Vec2(1.1f);
    title.playBtn = addRoundButton(playPlace, "play", Icon::Play);
    // This assignment replaces the whole list, so it has to come before `addSettingsFan`, which
    // appends the fan's view. The other way round, the fan would be lost from it.
    title.listViews = {viewOf(*title.playBtn)};
    addSettingsFan(canvas, title);
    addPromotionWall(canvas, {&title, &HomeScene::AskParent});

    // The popups are added after everything else on the canvas, the promotion wall included, so
    // that they come later among its children.
    title.uiLanguage = addLanguagePopup(canvas);
    title.uiInfoGame = addInfoPopup(canvas);
    title.uIAskYourParent = addParentalGate(canvas);
}

} // namespace nursery
