/*
 * Turns JSON sources into jobs: a rig file becomes one entry that names a copy of the file, a
 * record file one entry for each member, with the value inside. The text is read at once, for the
 * key, but parsed only in make, so a cached result needs no parsing.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "job.h"

namespace nursery::bake {
namespace {

/// Parses an object that may hold comments. A member given twice is refused, since one of the two would be lost.
Json parseObject(const std::string& text) {
    // Holds one set of names for each open object, the innermost last: {"a": {"a": 1}} passes,
    // {"a": 1, "a": 2} is refused.
    std::vector<std::set<std::string>> names;
    const auto check = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) names.emplace_back();
        if (event == Json::parse_event_t::object_end) names.pop_back();
        if (event == Json::parse_event_t::key && !names.back().insert(parsed.get<std::string>()).second) {
            throw std::runtime_error("the member " + parsed.dump() + " is given twice");
        }
        return true;
    };
    Json value = Json::parse(text, check, true, true);
    if (!value.is_object()) throw std::runtime_error("the file must hold one object");
    return value;
}

} // namespace

std::vector<Job> rigJobs(const fs::path& source) {
    const std::string text = readFile(source);
    const std::string name = source.filename();
    // Captures copies, since the job runs after this function has returned.
    const auto make = [=](const fs::path& folder) {
        const Json rig = parseObject(text);
        if (!rig.contains("rig") || !rig["rig"].is_string()) {
            throw std::runtime_error("the member \"rig\" must give the resource path");
        }
        writeFile(folder / name, text);
        return Json::array(
            {{{"kind", "rig"}, {"path", rig["rig"]}, {"file", name}, {"extends", rig.value("extends", false)}}});
    };
    // The name is part of the key because the entry holds it.
    return {{.key = digest("rig 1" + name + text), .make = make}};
}

std::vector<Job> recordJobs(const fs::path& source) {
    const std::string text = readFile(source);
    const auto make = [=](const fs::path&) {
        const Json records = parseObject(text);
        Json entries = Json::array();
        for (const auto& [path, value] : records.items()) {
            // {"a/b": 3} gives an entry with the path "a/b" and the value 3, and no file.
            entries.push_back({{"kind", "record"}, {"path", path}, {"value", value}});
        }
        return entries;
    };
    return {{.key = digest("records 1" + text), .make = make}};
}

} // namespace nursery::bake
