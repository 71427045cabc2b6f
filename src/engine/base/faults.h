#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

/// Faults are loud for us and silent for the child: they are recorded, and play goes on.
namespace nursery::faults {

/// Records that something was asked for that does not exist, as in `missing("sprite", "Eat/fruit/bo")`.
void missing(std::string_view kind, std::string_view name);

/// Records any other fault, such as a malformed file.
void record(std::string text);

/// Every fault of this run, each once, oldest first.
const std::vector<std::string>& all();

/// Forgets the faults.
void clear();

/// Runs a handler; an exception ends the handler and is recorded instead of ending the game.
template <class Handler>
void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        record(error.what());
    }
}

} // namespace nursery::faults
