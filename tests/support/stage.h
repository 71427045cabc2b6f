#pragma once

#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "scenes/kit/world.h"
#include "support/walkthrough.h"

namespace nursery {

/// A walkthrough of a scene that the test builds itself, "Stage", beside an empty one, "Wings".
class Stage : public Walkthrough {
protected:
    void open(const Builder& build = [](Node&) {}) {
        options.prepare = [build] {
            Catalogue::current().addScene("Wings", addCamera);
            Catalogue::current().addScene("Stage", [build](Node& root) {
                addCamera(root);
                build(root);
            });
        };
        start("Stage");
    }

    static Node& root() { return scenes::activeRoot(); }

    /// The faults so far, which then no longer fail the test.
    static std::vector<std::string> takeFaults() {
        std::vector<std::string> taken = faults::all();
        faults::clear();
        return taken;
    }
};

} // namespace nursery
