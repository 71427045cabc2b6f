/*
 * Holds recent lines in a queue under a mutex, while the on/off switch is an atomic that is read
 * without it.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace nursery::logger {
namespace {

constexpr std::size_t linesKept = 300;

std::atomic<bool> enabled = true;
std::mutex mutex;
std::deque<std::string> lines;

bool isVerbose() {
    // The environment is read at the first call only; setting the variable later changes nothing.
    static const bool verbose = std::getenv("NURSERY_LOG") != nullptr;
    return verbose;
}

} // namespace

void setEnabled(bool on) {
    enabled = on;
}

bool isEnabled() {
    return enabled || isVerbose();
}

void write(std::string line, bool toConsole) {
    const std::lock_guard lock(mutex);
    if (toConsole || isVerbose()) std::fprintf(stderr, "%s\n", line.c_str());
    // Making room before the push keeps the queue at 300 lines at most.
    if (lines.size() == linesKept) lines.pop_front();
    lines.push_back(std::move(line));
}

std::vector<std::string> recent() {
    const std::lock_guard lock(mutex);
    return {lines.begin(), lines.end()};
}

void reset() {
    const std::lock_guard lock(mutex);
    lines.clear();
    enabled = true;
}

} // namespace nursery::logger
