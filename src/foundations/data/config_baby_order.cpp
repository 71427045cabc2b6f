/*
 * Reads the request list from its record through the record cache, turning names into enumeration
 * values, and tests whether a request suits a baby.
 */
#include "foundations/data/config_baby_order.h"

#include <algorithm>

#include "foundations/data/record_cache.h"

namespace nursery {
namespace {

void readOrders(const Json& record, ConfigBabyOrder& orders) {
    for (const Json& entry : record.at("listConfigBabyOrders")) {
        ConfigBabyOrderInfo info;
        info.nameScene = parseEnum<Config::GAME_SCENE>(entry.at("nameScene").get<std::string>());
        // Without an "id" the request keeps 0, which no GAME_TYPE member has, since they start at
        // 1.
        if (entry.contains("id")) info.id = int(parseEnum<Config::GAME_TYPE>(entry["id"].get<std::string>()));
        for (const std::string& baby : entry.value("typeNotSupport", std::vector<std::string>()))
            info.typeNotSupport.push_back(parseEnum<Config::BABY_TYPE>(baby));
        info.icon = Sprite::load(entry.at("icon").get<std::string>());
        info.iconButton = Sprite::load(entry.at("iconButton").get<std::string>());
        // Added only once fully read: an entry that throws is left out with all after it, while
        // those before it stay.
        orders.listConfigBabyOrders.push_back(std::move(info));
    }
}

} // namespace

bool ConfigBabyOrderInfo::suits(Config::BABY_TYPE baby) const {
    return std::find(typeNotSupport.begin(), typeNotSupport.end(), baby) == typeNotSupport.end();
}

const ConfigBabyOrder& ConfigBabyOrder::load(std::string_view path) {
    return cachedRecord(path, readOrders);
}

} // namespace nursery
