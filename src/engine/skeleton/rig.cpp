/*
 * Gets rigs from the content folder or from a text in memory. Content rigs are kept for the whole
 * run and handed out shared, even with mistakes in them; a rig from a text is made anew on each
 * call and refused at its first mistake.
 */
#include "engine/skeleton/rig.h"

#include <fstream>
#include <sstream>

#include "engine/base/faults.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/reading/rig_reader.h"
#include "engine/storage/content.h"

namespace nursery {
namespace {

RigPtr readFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<rigs::Source> sources;
    for (const auto& file : files) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        sources.push_back({file.lexically_proximate(content::folder()).string(), text.str()});
    }
    return std::make_shared<Rig>(rigs::readRig(sources));
}

} // namespace

RigPtr findRig(std::string_view path) {
    const auto files = content::findRigFiles(path);
    if (files.empty()) return nullptr;
    // A rig holds no textures, so keeping it costs little.
    static std::map<std::filesystem::path, RigPtr> known;
    // The key is the first file, so paths that lead to the same one share a rig. A new entry
    // starts out null and is filled below.
    RigPtr& rig = known[files.front()];
    if (!rig) rig = readFiles(files);
    for (const std::string& mistake : rig->mistakes) faults::record(mistake);
    return rig;
}

RigPtr loadRig(std::string_view path) {
    RigPtr rig = findRig(path);
    if (!rig) faults::missing("rig", path);
    return rig;
}

RigPtr parseRig(std::string_view file, std::string_view text, AtlasPtr atlas) {
    Rig rig = rigs::readRig({{std::string(file), std::string(text)}});
    if (!rig.mistakes.empty()) {
        faults::record(rig.mistakes.front());
        return nullptr;
    }
    rig.path = file;
    // An empty atlas stands in for none, so the rig gets one either way.
    rig.atlas = atlas ? std::move(atlas) : std::make_shared<Atlas>();
    return std::make_shared<Rig>(std::move(rig));
}

} // namespace nursery
