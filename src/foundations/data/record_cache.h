#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/world.h"
#include "engine/storage/content.h"

namespace nursery {

/// The record of a path as a `T`, read once a run. What is missing or malformed is a fault and stays as in a new `T`.
template <class T>
const T& cachedRecord(std::string_view path, void (*read)(const Json&, T&)) {
    const auto [entry, isNew] = perRun<std::map<std::string, T>>().try_emplace(std::string(path));
    if (!isNew) return entry->second;
    try {
        if (const Json& record = content::record(path); !record.empty()) read(record, entry->second);
    } catch (const std::exception& error) {
        faults::record("record " + entry->first + ": " + error.what());
    }
    return entry->second;
}

} // namespace nursery
