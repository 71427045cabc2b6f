/*
 * Tries the item picker on a stage of its own, then the activity scene's base, the sprites that
 * depend on the current baby, and the stored item lists. show() builds a scene with a picker,
 * stores a choice, hooks up a callback and opens the group; the callback writes what it is told
 * into reports, which the tests compare with their taps. Choices live in Config and in the
 * settings, so they can be read back apart from the picker.
 */
#include "scenes/kit/picker.h"

#include <gmock/gmock.h>

#include <cctype>

#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/ui/scroll_view.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"
#include "hub/picker/zl_lock_item_manager.h"
#include "hub/scene_base/change_sprite_baby.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/ui_basics.h"
#include "support/stage.h"

namespace nursery {
namespace {

using enum Config::ITEM_TYPE;
using testing::ElementsAre;

/// A scene with a picker of the items "1" to "8", or of fewer.
class Picker : public Stage {
protected:
    // The choice is stored and the callback and group are in place before ShowItemGroup, because
    // the picker marks the stored item and scrolls to it on opening. The 0.8 s lets the opening
    // finish, so that taps meet cells at rest.
    void show(decltype(addVerticalPicker) add, std::size_t items = 8, const std::string& chosen = "1") {
        open([add](Node& root) {
            addBackground(root, "Loading/sky");
            auto& scene = root.add<HomeSceneBase>();
            scene.UiItemGroup = add(addActivityCanvas(root, scene), "picker", {.closeButton = true});
        });
        group = {.type = Cake};
        // Numbers the items by their place, from "1" up, and borrows the icons of the hub's
        // requests. The list stops at the number asked for or where the requests run out.
        for (const ConfigBabyOrderInfo& request : ConfigBabyOrder::load().listConfigBabyOrders)
            if (group.items.size() < items)
                group.items.push_back({std::to_string(group.items.size() + 1), request.icon.path});
        Config::SetCurrItemType(Cake, chosen, "girl_1y");
        picker().InitCallBack([this](UIItemBase* cell, Config::Item_State) {
            // Reads the store at the moment of the report: "2 stored 2" proves that the choice was
            // saved before the callback ran. A null cell reports the closing.
            reports.push_back(cell ? cell->id + " stored " + picker().GetItem(Cake) : "closed");
            if (cell && hidesOnChoice) picker().HideGroup();
        });
        picker().dataItemGroup = &group;
        picker().ShowItemGroup("girl_1y");
        wait(0.8f);
    }

    // Lets go of the group's sprites before the fixture is destroyed.
    void TearDown() override { group = {}; }

    UIItemGroup& picker() { return the<UIItemGroup>(); }
    std::vector<std::string> marked() {
        std::vector<std::string> ids;
        // A cell counts as marked when its background shows its own sprite_Choose, compared by
        // path.
        for (const UIItemBase* cell : root().getAllInChildren<UIItemBase>())
            if (cell->bg->sprite.path == cell->sprite_Choose.path) ids.push_back(cell->id);
        return ids;
    }
    void tapAndWait(const std::string& name) {
        tap(name);
        wait(0.8f);
    }

    DataItemGroup group;
    std::vector<std::string> reports;
    bool hidesOnChoice = false;
};

TEST_F(Picker, StoresAChoiceBeforeItReportsItAndReportsItsClosing) {
    show(addVerticalPicker);
    shot("picker_vertical");
    EXPECT_THAT(marked(), ElementsAre("1"));
    tapAndWait("2");
    // Choosing the marked item again is reported again, and the mark stays.
    tapAndWait("2");
    EXPECT_THAT(marked(), ElementsAre("2"));
    tapAndWait("close");
    EXPECT_THAT(reports, ElementsAre("2 stored 2", "2 stored 2", "closed"));
    EXPECT_EQ(Config::GetCurrItemType(Cake, "girl_1y"), "2");
    EXPECT_FALSE(picker().node().isActive());
}

TEST_F(Picker, HammeringACellWhileThePickerHidesChoosesOnce) {
    hidesOnChoice = true;
    show(addVerticalPicker);
    const Vec2 cell = waitFor("3").rect.centre();
    // Thirty presses with no wait between them. The first one hides the picker, so the others fall
    // on a cell that is on its way out and must not report.
    for (int i = 0; i < 30; ++i) {
        game().down(cell);
        game().up();
    }
    wait(1);
    EXPECT_THAT(reports, ElementsAre("3 stored 3", "closed"));
}

TEST_F(Picker, OpensAtTheChosenItemAndItsArrowsPageToBothEnds) {
    for (const auto& [add, back, on] :
         {std::tuple(&addVerticalPicker, "up", "down"), {&addHorizontalPicker, "left", "right"}}) {
        // With the last of eight items chosen, the picker has to open at the far end, where the
        // arrow onwards is gone.
        show(*add, 8, "8");
        EXPECT_TRUE(sees("8"));
        EXPECT_FALSE(sees("1") || sees(on));
        // Two lines a page, and never a cell cut by the window: cells are square.
        for (int i = 0; i < 8 && sees(back); ++i) {
            tapAndWait(back);
            for (const Target& cell : targets()) {
                // Cells are the targets whose names start with a digit, which leaves out the
                // arrows and the close button. One cut by the window would be shorter on one side
                // than on the other.
                if (std::isdigit(cell.name[0])) {
                    EXPECT_NEAR(cell.rect.size().x, cell.rect.size().y, 1) << cell.name;
                }
            }
        }
        EXPECT_TRUE(sees("1") && sees(on));
        EXPECT_FALSE(sees("8") || sees(back));

        // The arrows follow a finger too, which chooses nothing.
        swipe("3", {-150, -150});
        wait(1);
        EXPECT_TRUE(sees(back));
        // Neither paging nor swiping is a choice.
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(Picker, OpensAgainWithANoneCellAndWithASingleItem) {
    // No item has this id, so opening marks nothing.
    show(addHorizontalPicker, 8, "gone");
    EXPECT_TRUE(marked().empty());
    group.hasNone = true;
    group.iconNone = Sprite::load("Picker/none");
    picker().ShowItemsGroup(group);
    wait(0.8f);
    tapAndWait("-1");
    shot("picker_horizontal");
    EXPECT_THAT(reports, ElementsAre("-1 stored -1"));

    group.items.resize(1);
    picker().ShowItemsGroup(group);
    wait(0.8f);
    // Counts the nodes themselves, so cells left over from the eight items would show: one none
    // cell and one item remain.
    EXPECT_EQ(picker().contentYowl->children().size(), 2u);
    EXPECT_TRUE(sees("-1") && sees("1"));
}

TEST_F(Picker, ItsSceneShowsItsViewsAfterAMomentAndGoesBackToTheHub) {
    open([](Node& root) { addActivityCanvas(root, root.add<HomeSceneBase>()); });
    // The views wait for game time, which stands still under the quit question.
    gameTime::setScale(0);
    wait(1);
    EXPECT_FALSE(root().find("back")->isActive());
    gameTime::setScale(1);
    wait(0.2f);
    // Although 1.2 s have gone by, only 0.2 s of it was game time, so the views are still away.
    EXPECT_FALSE(root().find("back")->isActive());
    tap("back");
    waitForScene("Menu");
}

using SpriteSwitch = Stage;

TEST_F(SpriteSwitch, ShowsTheBoyOrTheGirlChosenWhenTheSceneStarts) {
    const Sprite boy = Sprite::of(Texture::create(4, 4, Color::white()));
    const Sprite girl = Sprite::of(Texture::create(4, 4, Color::black()));
    for (const auto type : allOf<Config::BABY_TYPE>()) {
        Ref<SpriteRenderer> inWorld;
        Ref<Image> inUi;
        open([&](Node& root) {
            Config::currBabyType = type;
            // Starts without a sprite, so whatever shows later was put there by the switch.
            inWorld = root.addChild("world").add<SpriteRenderer>(Sprite());
            inUi = addCanvas(root).addChild("ui").add<Image>();
            root.add<RenderChangeSpriteBaby>(*inWorld, boy, girl);
            root.add<UIChangeSpriteBaby>(*inUi, boy, girl);
        });
        // Changes to the other sex once the scene is open. For boy_1y the current baby becomes
        // girl_3y, yet the boy's sprite has to show.
        Config::currBabyType = Config::isBoy(type) ? Config::BABY_TYPE::girl_3y : Config::BABY_TYPE::boy_3y;
        wait(0.1f);
        const TexturePtr shown = (Config::isBoy(type) ? boy : girl).texture;
        EXPECT_EQ(inWorld->sprite.texture, shown) << nameOf(type);
        EXPECT_EQ(inUi->sprite.texture, shown) << nameOf(type);
    }
}

using ItemLists = Stage;

TEST_F(ItemLists, AreSeededBeforeTheFirstSceneIsBuiltAndNeverOverwriteAChoice) {
    std::string shirt;
    // Reads the item while the scene is being built, so the lists must have been seeded by then.
    // restart() runs this builder again and refreshes shirt.
    open([&](Node&) { shirt = Config::GetCurrItemType(Wear_Boy3y_Shirt, "boy_3y"); });
    EXPECT_EQ(shirt, "0");
    for (const DataItemGroup* group : DataItemGroups::load().groups)
        EXPECT_TRUE(Config::CheckHasKey_ItemType(group->type)) << nameOf(group->type);
    Config::SetCurrItemType(Wear_Boy3y_Shirt, "3", "boy_3y");
    restart();
    EXPECT_EQ(shirt, "3");
}

TEST_F(ItemLists, GrowWithoutDuplicatesAndAreRebuiltWhenUnreadable) {
    open();
    const std::string key = "Cake_unlocked_item_list_key";
    // Traced for the first case: the number 7 is kept as "7", "b" is there already, "a" is added
    // at the end, and the second "a" is dropped. Text that is empty, cut short or not a list
    // counts as no items at all.
    for (const auto& [before, after] : {std::pair(R"(["b",7])", R"(["b","7","a"])"),
                                        {"", R"(["a","b"])"},
                                        {"[\"b\"", R"(["a","b"])"},
                                        {R"({"x":"y"})", R"(["a","b"])"}}) {
        settings::setString(key, before);
        ZLLockItemManager::instance().UnlockListItem(Cake, {"a", "b", "a"});
        EXPECT_EQ(settings::getString(key), after);
    }
}

} // namespace
} // namespace nursery
