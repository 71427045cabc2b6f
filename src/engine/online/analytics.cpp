/*
 * Turns each event, screen, property or user id into one line of JSON and adds it to a file of
 * bounded size. The logging calls all end in append, which writes nothing until collection is on
 * and the file exists. So a caller first checks the file, has it made if it is missing, and then
 * switches collection on. The mutex covers the flag and the writes, so lines from several threads
 * do not mix.
 */
#include "engine/online/analytics.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/foreign_json.h"

namespace nursery {
namespace {

constexpr std::size_t halfFile = Analytics::largestFile / 2;

/// The whole lines among the last half file's worth of bytes.
std::string_view newerLines(std::string_view text) {
    if (text.size() <= halfFile) return text;
    // The search starts 65536 bytes before the end, which may be inside a line, and goes on to the
    // next line break, so no cut line is kept.
    const auto lineEnd = text.find('\n', text.size() - halfFile);
    return lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
}

} // namespace

Analytics::Analytics() : file_(dataFolder::path() / "analytics.jsonl") {}

Analytics& Analytics::current() {
    return perRun<Analytics>();
}

const char* Analytics::nameOf(DependencyStatus status) {
    constexpr const char* names[] = {"Available", "UnavailableMissing", "UnavailableOther"};
    // The names must stand in the order of the enum, whose value is the index.
    return names[int(status)];
}

Analytics::DependencyStatus Analytics::checkDependencies() const {
    if (!files::exists(file_)) return DependencyStatus::UnavailableMissing;
    std::error_code ignored;
    const bool isUsable = std::filesystem::is_regular_file(file_, ignored) && ::access(file_.c_str(), W_OK) == 0;
    return isUsable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void Analytics::fixDependencies() {
    const std::lock_guard lock(mutex_);
    // The next check tells whether it worked.
    if (!files::exists(file_)) std::ignore = files::write(file_, "");
}

void Analytics::setCollectionEnabled(bool enabled) {
    const std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

void Analytics::logEvent(const std::string& name, const Parameters& parameters) {
    Json entry = {{"event", name}};
    // Of two parameters with the same name the later one wins. Without a named one the entry has
    // no "parameters" key.
    for (const Parameter& parameter : parameters)
        if (!parameter.name.empty())
            std::visit([&](const auto& value) { entry["parameters"][parameter.name] = value; }, parameter.value);
    append(entry);
}

void Analytics::setCurrentScreen(const std::string& screenName, const std::string& className) {
    append({{"screen", screenName}, {"class", className}});
}

void Analytics::setUserProperty(const std::string& name, const std::string& value) {
    append({{"property", name}, {"value", value}});
}

void Analytics::setUserId(const std::string& id) {
    append({{"user", id}});
}

void Analytics::append(const Json& entry) {
    const std::string line = toJsonLine(entry) + '\n';
    const std::lock_guard lock(mutex_);
    std::error_code error;
    const auto size = std::filesystem::file_size(file_, error);
    // A missing file gives an error here and is not made. The bound on the line keeps a rewrite
    // within largestFile: at most half a file of old lines plus half a file of new.
    if (!collecting_ || error || line.size() > halfFile) return;
    if (size + line.size() > largestFile) {
        std::ignore = files::write(file_, std::string(newerLines(files::read(file_).value_or(""))) + line);
        return;
    }
    std::ofstream stream(file_, std::ios::app | std::ios::binary);
    stream << line;
    stream.close();
    // A full disk must not leave half a line.
    if (!stream) std::filesystem::resize_file(file_, size, error);
}

} // namespace nursery
