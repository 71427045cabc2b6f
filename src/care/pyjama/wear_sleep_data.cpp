/*
 * Reads a list for the pyjama scene from its JSON record, and turns hexadecimal ids into colours.
 */
#include "care/pyjama/wear_sleep_data.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/storage/content.h"

namespace nursery {

WearSleepData WearSleepData::load(const std::string& name) {
    using enum TypeWearSleep;
    static const std::map<std::string, TypeWearSleep> types{
        {"Paint", Paint}, {"Pattern", Pattern}, {"Sticker", Sticker}, {"Collection", Collection}, {"Sample", Sample}};

    const Json& record = content::record("Data/WearSleep/" + name);
    // An empty record gives a list without items, of the default kind Paint. An unknown kind in a
    // record makes `at` throw.
    if (record.empty()) return {};
    WearSleepData data{types.at(record.at("typeWearSleep").get<std::string>())};
    for (const Json& item : record.at("items")) {
        const std::string icon = item.value("icon", "");
        data.items.push_back({item.at("id").get<std::string>(), icon.empty() ? Sprite{} : Sprite::load(icon)});
    }
    return data;
}

std::optional<Color> parseHtmlColor(std::string_view digits) {
    std::string full;
    // Three or four digits are doubled: "F80" becomes "FF8800", then "FF8800FF" with full alpha.
    // Five digits fail the length check, and "#F80" fails the parse.
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 3 || digits.size() == 6) full += "FF";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return {};
    return Color::hex(rgba >> 8, float(rgba & 255) / 255);
}

} // namespace nursery
