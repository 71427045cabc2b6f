#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace nursery {

/// The kinds of list in the pyjama scene. The first three are also its ways of editing.
enum class TypeWearSleep { Paint, Pattern, Sticker, Collection, Sample };

/// An item of a list. Its id is a colour such as "FF8800", the index of a pattern or sticker, or a sample's name.
struct WearSleepDataInfo {
    std::string id;
    Sprite icon;
};

/// A list of colours, patterns, stickers or ready-made pyjamas.
struct WearSleepData {
    /// The record "Data/WearSleep/" + name.
    static WearSleepData load(const std::string& name);

    TypeWearSleep typeWearSleep = TypeWearSleep::Paint;
    std::vector<WearSleepDataInfo> items;
};

/// The colour of three, four, six or eight hexadecimal digits.
std::optional<Color> parseHtmlColor(std::string_view digits);

} // namespace nursery
