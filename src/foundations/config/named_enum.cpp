/*
 * Splits the text of an enumeration's member list into two parallel vectors, where a name and its
 * value share an index. Both lookups are linear searches over one vector that answer from the
 * other.
 */
#include "foundations/config/named_enum.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace nursery {

EnumNames::EnumNames(std::string_view members) {
    std::istringstream list{std::string(members)};
    int next = 0;
    for (std::string member; std::getline(list, member, ',');) {
        std::erase(member, ' ');
        if (member.empty()) continue;
        const auto equals = member.find('=');
        // An explicit value restarts the count: "THAY_TA = 1, TAM" gives 1 and then 2.
        if (equals != std::string::npos) next = std::stoi(member.substr(equals + 1));
        names_.push_back(member.substr(0, equals));
        values_.push_back(next++);
    }
}

const std::string& EnumNames::name(int value) const {
    // The result is a reference, so the empty answer needs storage that outlasts the call.
    static const std::string none;
    const auto found = std::find(values_.begin(), values_.end(), value);
    return found == values_.end() ? none : names_[found - values_.begin()];
}

std::optional<int> EnumNames::find(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end()) return std::nullopt;
    return values_[found - names_.begin()];
}

int EnumNames::require(std::string_view name) const {
    if (const auto value = find(name)) return *value;
    throw std::runtime_error(fmt::format("\"{}\" is none of {} to {}", name, names_.front(), names_.back()));
}

} // namespace nursery
