/*
 * Reads and writes JSON without letting a parse error escape: each refusal ends as null, so the
 * text `null` itself looks like a failure.
 */
#include "engine/storage/foreign_json.h"

#include <nlohmann/json.hpp>

namespace nursery {
namespace {

constexpr std::size_t longestText = 256 << 10;
constexpr int deepestNesting = 32;

} // namespace

Json parseForeignJson(std::string_view text) {
    if (text.size() > longestText) return nullptr;
    try {
        // Returning true keeps the value; throwing ends the parse at once.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > deepestNesting) throw std::length_error("nested too deeply");
            return true;
        });
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string toJsonLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace nursery
