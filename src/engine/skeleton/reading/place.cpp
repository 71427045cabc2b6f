/*
 * Wraps parsed JSON so that each value knows its path, and reading it as the wrong kind throws an
 * error that names this path. Text goes through parseBounded first, which limits its size, depth
 * and number of entries. A Place then leads to further ones through child, which extends the path.
 * Places only point into the parsed document, so it must outlive them and stay unchanged.
 */
#include "engine/skeleton/reading/place.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace nursery::rigs {
namespace {

constexpr std::size_t mostBytes = 2 << 20;
constexpr int mostDepth = 24, mostEntries = 2000;
constexpr float largestNumber = 1e6f;

} // namespace

// The callback counts entries while parsing, so an excessive text is given up before it is read to
// its end.
Json parseBounded(std::string_view file, std::string_view text) {
    // Deep values would overflow the stack when copied, and long objects take quadratic time.
    int entries[mostDepth + 2] = {};
    // A container opens at the depth of its parent, and its entries arrive one deeper. For {"a":
    // 1, "b": [2, 3]} the object counts in entries[0], its two members in entries[1] and the two
    // numbers in entries[2].
    const auto watch = [&entries](int depth, Json::parse_event_t event, Json&) {
        using Event = Json::parse_event_t;
        // Must come before the counting: with depth at most mostDepth, the index depth + 1 stays
        // within the array.
        if (depth > mostDepth) throw std::runtime_error("nested too deeply");
        const bool opens = event == Event::object_start || event == Event::array_start;
        // Clears what an earlier container at the same depth has left, so the limit holds for each
        // container by itself.
        if (opens) entries[depth + 1] = 0;
        if ((opens || event == Event::value) && ++entries[depth] > mostEntries)
            throw std::runtime_error("too many entries");
        return true;
    };
    try {
        if (text.size() > mostBytes) throw std::runtime_error("too large");
        // The last two arguments make the parser throw on errors and skip comments.
        return Json::parse(text, watch, true, true);
    } catch (const std::exception& error) {
        // Parse errors and the limits above leave as the same type, the one that Draft::attempt
        // catches.
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

void Place::fail(std::string_view reason) const {
    // The path of a whole file ends with a colon already, as in "file: reason"; deeper ones get
    // theirs here, as in "file: clips > walk: reason".
    throw std::runtime_error(fmt::format("{}{} {}", where_, where_.ends_with(':') ? "" : ":", reason));
}

bool Place::isNull() const {
    return json_->is_null();
}
bool Place::isBool() const {
    return json_->is_boolean();
}
bool Place::isNumber() const {
    return json_->is_number();
}
bool Place::isText() const {
    return json_->is_string();
}
bool Place::isList() const {
    return json_->is_array();
}
bool Place::isObject() const {
    return json_->is_object();
}

bool Place::flag() const {
    if (!isBool()) fail("expected true or false");
    return json_->get<bool>();
}

float Place::number() const {
    return number(-largestNumber, largestNumber);
}

float Place::number(float least, float most) const {
    if (!isNumber()) fail("expected a number");
    // Clamped first, because converting a double beyond the range of float is undefined. A value
    // of 1e300 becomes 1e30 and then fails the check against `most`.
    const auto value = float(std::clamp(json_->get<double>(), -1e30, 1e30));
    if (value < least || value > most) fail(fmt::format("expected a number from {} to {}", least, most));
    return value;
}

const std::string& Place::text() const {
    if (!isText()) fail("expected a name");
    // A reference into the document, not a copy.
    return json_->get_ref<const std::string&>();
}

Vec2 Place::point() const {
    const auto pair = items(2, 2);
    return {pair[0].number(), pair[1].number()};
}

Vec2 Place::factors() const {
    return isNumber() ? Vec2(number()) : point();
}

Color Place::color() const {
    std::uint32_t rgb = 0;
    const std::string_view hex = isText() ? std::string_view(text()) : "";
    // The length is tested first, so the later tests can index the text. Parsing must reach the
    // end, so "#12x456", where it stops at the x, fails.
    if (hex.size() != 7 || hex[0] != '#' ||
        std::from_chars(hex.data() + 1, hex.data() + 7, rgb, 16).ptr != hex.data() + 7)
        fail("expected a colour such as \"#ffcc00\"");
    return Color::hex(rgb);
}

std::vector<Place> Place::items(std::size_t least, std::size_t most) const {
    // The size is read only once the value is known to be a list.
    if (!isList() || json_->size() < least || json_->size() > most)
        fail(least == most ? fmt::format("expected a list of {}", least)
                           : fmt::format("expected a list of {} to {}", least, most));
    return oneOrMore();
}

std::vector<Place> Place::oneOrMore() const {
    if (!isList()) return {*this};
    std::vector<Place> places;
    // An item's key is its index, so a path can read "walk > 0".
    for (const Json& item : *json_) places.push_back(child(item, std::to_string(places.size())));
    return places;
}

std::vector<Place> Place::members() const {
    if (!isObject()) fail("expected an object");
    std::vector<Place> places;
    places.reserve(json_->size());
    for (auto member = json_->begin(); member != json_->end(); ++member) places.push_back(child(*member, member.key()));
    return places;
}

std::vector<Place> Place::membersOf(std::string_view key) const {
    const auto object = find(key);
    return object ? object->members() : std::vector<Place>{};
}

// Fails if this is no object, rather than reporting the key as missing. A key whose value is null
// counts as found.
std::optional<Place> Place::find(std::string_view key) const {
    if (!isObject()) fail("expected an object");
    const auto member = json_->find(std::string(key));
    if (member == json_->end()) return std::nullopt;
    return child(*member, member.key());
}

Place Place::at(std::string_view key) const {
    auto member = find(key);
    if (!member) fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Place::allowKeys(std::initializer_list<std::string_view> keys) const {
    // Stops at the first unknown key, so one call reports one at most.
    for (const Place& member : members())
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) member.fail("unknown key");
}

Place Place::child(const Json& json, std::string key) const {
    Place place = *this;
    place.json_ = &json;
    // The path takes up to 80 bytes of a key, while key_ keeps it in full. This has to come before
    // the key is moved away.
    place.where_ += (where_.ends_with(':') ? " " : " > ") + key.substr(0, 80);
    place.key_ = std::move(key);
    return place;
}

} // namespace nursery::rigs
