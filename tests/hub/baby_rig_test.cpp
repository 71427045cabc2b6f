/*
 * Plays the hub clips of a baby's age one after another on a rig that stands alone in a small
 * scene, and measures how far each elbow moves in a very short step. A jump between two poses,
 * also where a looped clip starts over, shows as one overlong step.
 */
#include "engine/scene/catalogue.h"
#include "hub/baby/baby_config.h"
#include "scenes/kit/baby.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using namespace BabyConfig;

/// Every clip that the title and the hub play on a baby of that age.
std::vector<std::string> hubClips(bool isOneYearOld) {
    std::vector<std::string> clips;
    for (const auto clip : {ANIM_IDLE, ANIM_HOME_BOY1Y, ANIM_HOME_BOY3Y, ANIM_HOME_GIRL1Y, ANIM_HOME_GIRL3Y,
                            ANIM_IDLE_NGOI_IDLE, ANIM_IDLE_NGOI_IDLE2, ANIM_IDLE_DUNG_IDLE, ANIM_IDLE_DUNG_IDLE2})
        clips.emplace_back(clip);
    using enum BABY_HOME_TOUCH_TYPE;
    for (const auto zone : {FOOT, HAND, BELLY, HEAD})
        for (const auto clip : touchReactions(zone, isOneYearOld)) clips.emplace_back(clip);
    for (const auto& [scene, clip] : isOneYearOld ? ANIM_HOME_QUEST_1Y : ANIM_HOME_QUEST_3Y) clips.push_back(clip);
    return clips;
}

class BabyRig : public BabyWalkthrough {};
FOR_EVERY_BABY(BabyRig);

TEST_P(BabyRig, PlaysItsHubClipsWithoutAnArmSnapping) {
    options.prepare = [] {
        Catalogue::current().addScene("Room", [](Node& root) { addBaby(root, {.type = GetParam()}); });
    };
    start("Room");
    auto& baby = the<SkeletonAnimation>();
    for (const std::string& clip : hubClips(Config::isOneYearOld(GetParam()))) {
        ASSERT_TRUE(baby.hasClip(clip)) << clip;
        // Without this the blend out of the previous clip would be measured as part of this one.
        baby.play(clip, true).mixDuration = 0;
        const auto elbows = [&] {
            // Elbows are measured relative to the body bone, so a hop of the whole baby doesn't
            // count as arm movement.
            const Affine toBody = baby.boneToNode("body").inverse();
            return std::pair(toBody.point(baby.boneToNode("R_forearm").origin),
                             toBody.point(baby.boneToNode("L_forearm").origin));
        };
        constexpr float step = 1 / 240.0f;
        float longest = 0;
        for (float time = 0; time < baby.clipLength(clip) + 0.1f; time += step) {
            const auto before = elbows();
            baby.advance(step);
            const auto after = elbows();
            longest =
                std::max({longest, glm::length(after.first - before.first), glm::length(after.second - before.second)});
        }
        // Ten pixels in 1/240 s is a speed of 2400 pixels a second, which a smooth swing of the
        // arm stays below.
        EXPECT_LT(longest * pixelsPerUnit, 10) << clip;
    }
}

} // namespace
} // namespace nursery
