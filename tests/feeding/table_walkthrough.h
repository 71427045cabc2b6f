#pragma once

#include "engine/storage/settings.h"
#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/eat_scene.h"
#include "support/walkthrough.h"

namespace nursery {

/// The steps of a meal, for the walkthroughs of the feeding scene.
class TableWalkthrough : public Walkthrough {
protected:
    /// Sits a baby that has had its bib lesson at the table; `before` stands for the scenes on the way there.
    void sitDown(
        Config::BABY_TYPE baby, const std::function<void()>& before = [] {}) {
        options.prepare = [before] {
            settings::setInt(EatScene::EATSCENE_FIRST, 1);
            before();
        };
        start("Eat2", baby);
        wait(1.2f);
    }

    /// Taps a button once it has come to rest.
    void choose(const std::string& name) {
        waitFor(name);
        wait(1.2f);
        tap(name);
        wait(0.8f);
    }

    /// Pages down the picker to a cell.
    void pick(const std::string& id) {
        const auto inView = [&] { return sees(id) && targets(id).front().rect.size().y > 100; };
        for (int page = 0; page < 10 && !inView(); ++page) choose("down");
        choose(id);
    }

    void bite(const std::string& food = "food*") {
        drag(food, "mouth");
        wait(0.5f);
    }

    /// Feeds whatever can be picked up, and gives the number of bites.
    int eatUp(const std::string& picture = {}) {
        int bites = 0;
        for (waitFor("food*"); sees("food*") && bites < 10; ++bites) {
            if (!picture.empty()) shot(picture + "_" + std::to_string(bites));
            press("food*");
            moveTo("mouth");
            wait(0.5f);
            if (!picture.empty() && bites == 0) shot(picture + "_0_open");
            release();
            wait(0.7f);
        }
        if (!picture.empty()) shot(picture + "_last");
        return bites;
    }

    void wipe() {
        rub("tissue", "mouth", [&] { return dirt() == 0; });
    }

    float dirt() { return baby().slot("shred").color.a; }
    std::string dirtKind() {
        const Attachment* shown = baby().findAttachment("shred");
        return shown ? shown->name.substr(shown->name.rfind('_') + 1) : "";
    }
    std::string bib() {
        const Attachment* shown = baby().findAttachment("clothes/jowl");
        return shown ? shown->sprite.name() : "";
    }
    SkeletonAnimation& baby() { return *the<BabyEatManager>().babyAnimation; }
    EatScene& scene() { return the<EatScene>(); }
};

} // namespace nursery
