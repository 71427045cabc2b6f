#pragma once

#include <string>
#include <string_view>

namespace nursery {

/// A sound or a piece of music. It is a cheap value; an empty one plays nothing.
struct Clip {
    std::string path;
    float seconds = 0;

    /// The clip of a resource path; a missing one is recorded as a fault and is empty.
    static Clip load(std::string_view path);
    /// The same where absence is a normal answer.
    static Clip find(std::string_view path);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Clip&) const = default;
};

} // namespace nursery
