/*
 * Gathers the texts of faults in one list and logs each as it is first recorded.
 */
#include "engine/base/faults.h"

#include <algorithm>

#include "engine/base/log.h"

namespace nursery::faults {
namespace {

std::vector<std::string> recorded;

} // namespace

void missing(std::string_view kind, std::string_view name) {
    record(fmt::format("{} {}", kind, name));
}

void record(std::string text) {
    // A repeat returns before the log, so a fault met in every frame prints one line until
    // `clear`.
    if (std::find(recorded.begin(), recorded.end(), text) != recorded.end()) return;
    logger::write("fault: " + text, true);
    recorded.push_back(std::move(text));
}

const std::vector<std::string>& all() {
    return recorded;
}

void clear() {
    recorded.clear();
}

} // namespace nursery::faults
