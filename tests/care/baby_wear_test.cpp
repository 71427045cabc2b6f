/*
 * Dresses babies in a running game and checks which pictures their slots carry and whether the
 * slots show. The fixture starts an empty room, and place() adds a dressed baby and lets a little
 * time pass so that its components can act. Choices are kept in Config by item type and baby name,
 * so a test stores them before it places the baby or asks for clothes. Later tests use undressed
 * babies, to see what a single component does. Provoked faults are cleared again, because the list
 * is shared.
 */
#include <gmock/gmock.h>

#include "care/wear/attachment_switches.h"
#include "care/wear/baby_wear_draw.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "foundations/data/data_item_group.h"
#include "hub/baby/atlas_region_loader.h"
#include "hub/baby/auto_play_animation.h"
#include "hub/baby/baby_config.h"
#include "hub/baby/look_trials.h"
#include "hub/baby/skelo_utils.h"
#include "scenes/kit/baby.h"
#include "support/garments.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;
using enum Config::ITEM_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;

/// A freshly installed game with an empty room to put babies in.
class BabyClothes : public Walkthrough {
protected:
    // The scene has to be registered by prepare before start() asks for it. Building it sets room,
    // which place() then dereferences.
    BabyClothes() {
        options.prepare = [this] { Catalogue::current().addScene("Room", [this](Node& root) { room = root; }); };
        start("Room");
        place(boy_1y).node().destroy(); // Choices that a test stores come after the first outfits.
        wait(0.05f);
    }

    SkeletonAnimation& place(Config::BABY_TYPE type, Vec2 at = {0, -2}) {
        SkeletonAnimation& baby = addBaby(*room, {.type = type, .at = at, .hasShadow = true});
        // Without this pause a test would look at the baby before its first outfit is on.
        wait(0.05f);
        return baby;
    }

    // Empty until the scene has been built.
    Ref<Node> room;
};

TEST_F(BabyClothes, EachBabyHasOneConsistentFirstOutfit) {
    // The babies stand 2.8 apart, so that all four are visible side by side in the picture taken
    // at the end.
    EXPECT_THAT(garmentsOn(place(boy_1y, {-4.2f, -2})), ElementsAre("silent0", "shirt1", "sleeve1"));
    EXPECT_THAT(garmentsOn(place(girl_3y, {-1.4f, -2})), ElementsAre("dress0", "sleeve0"));
    EXPECT_THAT(garmentsOn(place(boy_3y, {1.4f, -2})), ElementsAre("leg0", "trouser0", "shirt0", "sleeve0"));
    EXPECT_THAT(garmentsOn(place(girl_1y, {4.2f, -2})), ElementsAre("silent0", "shirt1", "sleeve1"));
    // "-1" means that nothing is worn: the girl's dress takes the place of trousers.
    EXPECT_EQ(Config::GetCurrItemType(Wear_Girl3y_Trouser, "girl_3y"), "-1");
    shot("first_outfits");
}

TEST_F(BabyClothes, EveryGarmentOnOfferHasAPictureThatFits) {
    for (const auto type : allOf<Config::BABY_TYPE>()) {
        const Skeleton& baby = place(type);
        for (const Wear::DataWear& category : DataWearConfig::load().find(nameOf(type))->wears) {
            // An empty group would let the loop below pass without checking anything.
            EXPECT_FALSE(category.group().items.empty()) << category.idUI;
            for (const std::string& id : category.group().ids())
                EXPECT_TRUE(category.pieces(baby, id).front().fits(baby)) << category.idUI << " " << id;
        }
    }
}

TEST_F(BabyClothes, RememberedChoicesAreWornAndUnknownOnesSkipped) {
    // Stored before the baby is placed, since the outfit is put together from these values. Shirt
    // 2 is a suit with sleeves, "-1" removes the diaper that a first outfit has, and "gone"
    // matches no picture and is passed over.
    Config::SetCurrItemType(Wear_Boy1y_Shirt, "2", "boy_1y");
    Config::SetCurrItemType(Wear_1y_Diaper, "-1", "boy_1y");
    Config::SetCurrItemType(Wear_1y_Sock, "0", "boy_1y");
    Config::SetCurrItemType(Hairpin_Boy, "gone", "boy_1y");
    SkeletonAnimation& baby = place(boy_1y);
    EXPECT_THAT(garmentsOn(baby), ElementsAre("sock0", "suit2", "sleeve2"));

    // The same node becomes another baby and takes over her own outfit, with none of the boy's
    // choices left.
    baby.node().require<BabyWear>().changeBaby("girl_3y");
    EXPECT_THAT(garmentsOn(baby), ElementsAre("dress0", "sleeve0"));
}

TEST_F(BabyClothes, MainSlotsWithoutAPictureTakeTheExtensionSlotsInTurn) {
    // Slots and picture prefixes are paired by position. With id "2" the prefix "sleeve" gives
    // sleeve2, while "none" gives a name that has no picture.
    Wear::DataWear category{"test",
                            "boy_1y_shirt",
                            {"hairpin", "R_sleeve", "R_cuff", "L_cuff"},
                            {"none", "sleeve", "none", "none"},
                            std::vector<std::string>(4, "clothes/main/"),
                            true,
                            {"clothes/suit", "L_sleeve"},
                            {"suit", "sleeve"}};
    const Skeleton& baby = place(boy_1y);
    const auto fitting = [&] {
        std::vector<std::string> found;
        // Pieces that do not fit are left out, so the list shows just what would be worn, in the
        // order of the main slots.
        for (const auto& piece : category.pieces(baby, "2"))
            if (piece.fits(baby)) found.push_back(piece.slot + "=" + piece.attachment);
        return found;
    };
    // Hairpin has no picture and takes the first extension slot, clothes/suit. R_sleeve keeps its
    // own picture. R_cuff takes the second extension, L_sleeve, and L_cuff finds none left.
    EXPECT_THAT(fitting(), ElementsAre("clothes/suit=clothes/main/suit2", "R_sleeve=clothes/main/sleeve2",
                                       "L_sleeve=clothes/main/sleeve2"));
    category.isExtend = false;
    // Without extensions a main slot that lacks a picture is simply dropped.
    EXPECT_THAT(fitting(), ElementsAre("R_sleeve=clothes/main/sleeve2"));
}

TEST_F(BabyClothes, SomeTrousersBringTheirStraps) {
    // An empty name means that the mask slot must stay bare. The same id can differ between
    // babies: 15 has straps for the boy of three but not for the girl.
    const std::tuple<Config::BABY_TYPE, const char*, const char*> cases[] = {{boy_3y, "3", "mask_3boy_pant3"},
                                                                             {boy_3y, "15", "mask_3boy_pant15"},
                                                                             {boy_3y, "7", ""},
                                                                             {girl_3y, "3", "mask_3girl_dress3"},
                                                                             {girl_3y, "15", ""},
                                                                             {boy_1y, "3", ""}};
    for (const auto& [type, id, mask] : cases) {
        // The choice is stored under the baby's own name, so boy_1y gets a trouser entry meant for
        // older boys and must still show no straps. A new baby is placed for each case to pick the
        // choice up.
        Config::SetCurrItemType(Config::isBoy(type) ? Wear_Boy3y_Trouser : Wear_Girl3y_Trouser, id, nameOf(type));
        const Attachment* shown = place(type).findAttachment("mask");
        EXPECT_EQ(shown ? shown->sprite.name() : "", mask) << nameOf(type) << " " << id;
    }
}

TEST_F(BabyClothes, TheFloorLengthDressHidesFeetAndShoes) {
    SkeletonAnimation& girl = place(girl_3y);
    // Dress 13 comes first and the same girl is used again, so dress 0 must also bring back what
    // was hidden.
    for (const auto& [dress, alpha] : {std::pair{"13", 0.0f}, {"0", 1.0f}}) {
        Config::SetCurrItemType(Wear_Girl3y_Clother, dress, "girl_3y");
        // Dressing again is what applies the stored dress to the feet and shoes.
        girl.node().require<BabyWear>().Wear(3, "0");
        for (const char* slot : {"R_foot", "L_foot", "R_sock/shoe", "L_sockup/shoeup"})
            EXPECT_EQ(girl.shownColor(slot).a, alpha) << slot << " in dress " << dress;
    }
}

TEST_F(BabyClothes, APyjamaWithoutAPictureHidesTheDayClothesUnderIt) {
    // The missing picture is found through the log below, which needs logging to be on.
    logger::setEnabled(true);
    // Wear() is given no baby type. The path in the log, pyjama_boy_3y, goes with the one set
    // here.
    Config::currBabyType = boy_3y;
    SkeletonAnimation& boy = place(boy_3y);
    // Makes sure that there are day clothes to hide, or the zero alphas below would prove little.
    ASSERT_THAT(garmentsOn(boy), testing::Contains("sleeve0"));

    // There is no pyjama 99. Its slots must go clear all the same, so that no sleeve or trouser of
    // the day clothes shows through.
    BabyWearUtils::Wear(boy, 0, "99");
    for (const char* slot : {"R_sleeve", "L_cuff", "R_trouser", "clothes/trouser"})
        EXPECT_EQ(boy.shownColor(slot).a, 0) << slot;
    EXPECT_THAT(logger::recent(), testing::Contains(HasSubstr("atlas null=clothes/pyjama_boy_3y/sleeve99_Atlas")));

    // A pyjama that has a picture must show again after the failed one.
    BabyWearUtils::Wear(boy, 0, "1");
    EXPECT_THAT(garmentsOn(boy), testing::Contains("sleeve1"));
}

TEST_F(BabyClothes, PaintLeavesTheSharedMaterialAsItWas) {
    SkeletonAnimation& baby = addBaby(*room, {.at = {0, -3}, .scale = 1.7f, .isDressed = false});
    const TexturePtr mask = Texture::create(4, 4, Color::white()), paint = Texture::create(4, 4, {0.6f, 0.7f, 1, 1});
    for (const std::string part : {"right", "left", "body1", "body2"}) {
        // Each slot gets its picture before it is painted. The four painters sit on one node, each
        // with its own slot.
        MyUtils::SkeloUtils::SetAttachment(baby, "pyjama/" + part, "clothes/pyjama/", part,
                                           Atlas::load("clothes/pyjama/" + part + "_Atlas"));
        baby.node().add<BabyWearSleepDraw>().WearDraw(baby, "pyjama/" + part, mask, paint);
    }
    // Held by pointer, so that it can still be examined after the baby is gone.
    const MaterialPtr material = baby.materialOf("pyjama/body1");
    EXPECT_EQ(material->shader, Material::maskShader);
    EXPECT_EQ(material->texture("_MainTexMiddle"), paint);
    shot("painted_pyjama");

    baby.node().destroy();
    // The material is put back once the destruction has taken effect, so time has to pass before
    // the check.
    wait(0.05f);
    // Other users of this material would otherwise be drawn with the mask shader and the leftover
    // paint.
    EXPECT_EQ(material->shader, Material::spriteShader);
    EXPECT_TRUE(material->textures.empty());
}

TEST_F(BabyClothes, ASwitchShowsItsSlotsOnlyWhenAsked) {
    SkeletonAnimation& baby = addBaby(*room, {.isDressed = false});
    auto& hat = baby.node().add<SkeloSetAttachment>();
    hat.anim = baby;
    // The fields are filled in before any time passes, so the component starts with them. The
    // entry alone must put nothing on.
    hat.dataAttachment = {{"hairpin", "clothes/hat", Atlas::load("clothes/boy_hairpin/hairpin0_Atlas")}};
    wait(0.05f);
    EXPECT_THAT(garmentsOn(baby), ElementsAre());
    // The second round shows that switching off leaves the switch usable.
    for (int round = 0; round < 2; ++round) {
        hat.SetAttachmentItem();
        EXPECT_THAT(garmentsOn(baby), ElementsAre("hairpin0"));
        hat.TurnOffAttachmentItem();
        EXPECT_THAT(garmentsOn(baby), ElementsAre());
    }
}

TEST_F(BabyClothes, SceneDataPutsPicturesOnWithoutShowingTheirSlots) {
    SkeletonAnimation& boy = addBaby(*room, {.at = {-2, -2}, .isDressed = false});
    // Hides the slot first. The component may set a picture there but must not make it visible.
    MyUtils::SkeloUtils::OffSlot(boy, "hairpin");
    auto& atStart = boy.node().add<ItemAttachment>();
    atStart.anim = boy;
    atStart.dataAttachment = {
        {"hairpin", "clothes/hat", Atlas::load("clothes/boy_hairpin/hairpin0_Atlas"), "hairpin0"}};

    SkeletonAnimation& girl = addBaby(*room, {.type = girl_3y, .at = {2, -2}, .isDressed = false});
    auto& later = girl.node().add<BabyWearClothesDraw>();
    later.anim = girl;
    later.slotName = "clothes/dress";
    later.attachmentPath = "clothes/girl_3y/";
    later.regionName = "dress0";
    later.atlasRegion = Atlas::load("clothes/girl_3y/dress0_Atlas");
    // Half a second is enough for the boy's component, which acts at the start, but not for the
    // girl's, which waits for a full second. The further 0.6 brings the total to 1.1.
    wait(0.5f);

    // Fatal, because the next line dereferences the attachment.
    ASSERT_TRUE(boy.findAttachment("hairpin"));
    EXPECT_EQ(boy.findAttachment("hairpin")->sprite.name(), "hairpin0");
    EXPECT_EQ(boy.shownColor("hairpin").a, 0) << "the slot keeps its colour";
    EXPECT_THAT(garmentsOn(girl), testing::Not(testing::Contains("dress0"))) << "not before a second has passed";
    wait(0.6f);
    EXPECT_THAT(garmentsOn(girl), testing::Contains("dress0"));
}

TEST_F(BabyClothes, TrialsGoRoundTheDressesAndReplayAClipAtEachShow) {
    SkeletonAnimation& girl = place(girl_3y);
    girl.node().add<AtlasRegionLoader>();
    auto& trial = girl.node().add<AnimationManager>();
    trial.skeletonAnimation = girl;
    trial.changeClothesButton = girl.node().addChild("next").add<Button>();
    const std::string clip(BabyConfig::ANIM_IDLE_DUNG_IDLE2);
    girl.node().add<AutoPlayAnimation>(clip);
    wait(0.05f);
    EXPECT_EQ(girl.current()->name, clip);

    std::vector<int> dresses;
    for (int click = 0; click < 6; ++click) {
        trial.changeClothesButton->click();
        dresses.push_back(trial.currentClothesIndex);
    }
    // Each click goes one further, and after 8 the round starts again at 3. Six clicks therefore
    // pass through all six dresses and end on dress 3.
    EXPECT_THAT(dresses, ElementsAre(4, 5, 6, 7, 8, 3));
    EXPECT_THAT(garmentsOn(girl), testing::Contains("dress3"));
    faults::clear(); // Not every dress of the trial is drawn.

    // Another animation replaces the clip, so finding the clip again proves that it was restarted
    // by the node being shown.
    girl.play("idle", true);
    girl.node().setActive(false);
    girl.node().setActive(true);
    EXPECT_EQ(girl.current()->name, clip);
}

TEST_F(BabyClothes, WhatIsMissingIsRecordedAndTheLookStays) {
    SkeletonAnimation& girl = place(girl_3y);
    auto& loader = girl.node().add<AtlasRegionLoader>();
    loader.SetSkeletonAnim(girl);
    const AtlasPtr atlas = Atlas::load("clothes/girl_3y/dress0_Atlas");
    // Three different gaps: an atlas that does not exist, a region missing from an existing atlas,
    // and a slot that the skeleton lacks.
    loader.ChangeClothes(999);
    MyUtils::SkeloUtils::SetAttachment(girl, "clothes/dress", "clothes/girl_3y/", "cape", atlas);
    MyUtils::SkeloUtils::SetAttachment(girl, "tail", "clothes/girl_3y/", "dress0", atlas);

    EXPECT_THAT(garmentsOn(girl), ElementsAre("dress0", "sleeve0"));
    // Exactly one fault for each gap, in the order of the calls. An extra fault from dressing the
    // girl or loading the good atlas would fail here too.
    EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("dress999"), HasSubstr("cape"), HasSubstr("tail")));
    faults::clear();
}

} // namespace
} // namespace nursery
