#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/storage/json_fwd.h"

namespace nursery::rigs {

/// Parses a text that may hold comments, within bounds on its size and depth. Throws std::runtime_error naming `file`.
Json parseBounded(std::string_view file, std::string_view text);

/// A JSON value that knows where it stands. Read as what it is not, it throws std::runtime_error naming that place.
class Place {
public:
    Place(const Json& json, std::string file) : json_(&json), file_(&json), where_(std::move(file) + ":") {}

    [[noreturn]] void fail(std::string_view reason) const;
    /// Its key in the object that holds it.
    const std::string& key() const { return key_; }
    /// The same for all places of one file.
    const Json* file() const { return file_; }

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    bool flag() const;
    float number() const;
    float number(float least, float most) const;
    const std::string& text() const;
    /// From `[x, y]`.
    Vec2 point() const;
    /// From `[x, y]` or one number for both.
    Vec2 factors() const;
    /// From "#rrggbb".
    Color color() const;

    /// Those of a list, whose length must lie within the bounds.
    std::vector<Place> items(std::size_t least, std::size_t most) const;
    /// Those of a list; anything else counts as a list of itself.
    std::vector<Place> oneOrMore() const;
    std::vector<Place> members() const;
    /// The members of the object under a key; none without the key.
    std::vector<Place> membersOf(std::string_view key) const;
    std::optional<Place> find(std::string_view key) const;
    Place at(std::string_view key) const;
    /// Fails on any other key.
    void allowKeys(std::initializer_list<std::string_view> keys) const;

private:
    Place child(const Json& json, std::string key) const;

    const Json* json_;
    const Json* file_;
    std::string where_, key_;
};

} // namespace nursery::rigs
