/*
 * Reads a rig from texts in memory and gives it a small made-up atlas.
 */
#include "support/rigs.h"

#include "engine/base/faults.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/reading/rig_reader.h"

namespace nursery {

RigPtr rigOf(const std::vector<std::string>& texts) {
    std::vector<rigs::Source> sources;
    // The names count up from the sources so far: "file0", "file1".
    for (const std::string& text : texts) sources.push_back({"file" + std::to_string(sources.size()), text});
    const auto rig = std::make_shared<Rig>(rigs::readRig(sources));
    // All four regions cover the same whole texture, so they differ in name only.
    rig->atlas = Atlas::parse("atlas", R"({"regions": {"a": {"rect": [0, 0, 20, 20]}, "b": {"rect": [0, 0, 20, 20]},
        "big/a": {"rect": [0, 0, 20, 20]}, "mask": {"rect": [0, 0, 20, 20]}}})",
                              Texture::create(20, 20));
    // Without this, mistakes would stay in the rig, unseen by tests that check the faults.
    for (const std::string& mistake : rig->mistakes) faults::record(mistake);
    return rig;
}

} // namespace nursery
