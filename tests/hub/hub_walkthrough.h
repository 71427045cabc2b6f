#pragma once

#include "engine/scene/catalogue.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundations/data/config_baby_order.h"
#include "hub/scene_base/home_scene_base.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/world.h"
#include "support/walkthrough.h"

namespace nursery {

/// A walkthrough of the title and the hub alone: every activity is a bare scene with a back button.
class HubWalkthrough : public Walkthrough {
protected:
    HubWalkthrough() {
        options.prepare = [] {
            const auto bare = [](Node& scene) {
                addCamera(scene);
                addActivityCanvas(scene, scene.add<HomeSceneBase>());
            };
            for (const ConfigBabyOrderInfo& request : ConfigBabyOrder::load().listConfigBabyOrders)
                Catalogue::current().addScene(nameOf(request.nameScene), bare);
            for (const char* game : {"MiniGame1", "MiniGame2", "MiniGame3", "MiniGame4"})
                Catalogue::current().addScene(game, bare);
        };
    }

    /// Whether the game has sent an analytics event.
    static bool logged(const std::string& event) {
        return files::read(dataFolder::path() / "analytics.jsonl").value_or("").find('"' + event + '"') !=
               std::string::npos;
    }
};

} // namespace nursery
