/*
 * Builds one Rig from several texts through a shared Draft. Each file is parsed and its top level
 * checked inside an attempt of its own, then bodies, clips and states are read in that order,
 * because states look clips up by name.
 */
#include "engine/skeleton/reading/rig_reader.h"

#include <nlohmann/json.hpp>

#include <deque>

#include "engine/skeleton/reading/draft.h"

namespace nursery::rigs {

Rig readRig(const std::vector<Source>& sources) {
    Draft draft;
    // Appending to a deque leaves references to the earlier documents valid, which a vector would
    // not.
    std::deque<Json> documents;
    for (const Source& source : sources) {
        draft.attempt([&] {
            const Place file(documents.emplace_back(parseBounded(source.file, source.text)), source.file);
            if (!file.isObject()) file.fail("expected an object");
            draft.files.push_back(file);
            file.allowKeys({"rig", "extends", "sprites", "mix", "bones", "slots", "attachments", "skins", "poses",
                            "clips", "nodes", "start", "transitions"});
            if (const auto path = file.find("rig")) draft.rig.path = path->text();
            if (const auto mix = file.find("mix")) draft.rig.mix = mix->number(0, 60);
        });
        // The other files make no sense without the base.
        if (draft.files.empty()) break;
    }
    readBody(draft);
    readClips(draft);
    if (!draft.files.empty()) readStates(draft);
    return std::move(draft.rig);
}

} // namespace nursery::rigs
