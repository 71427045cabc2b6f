#pragma once

#include <iosfwd>

#include "playtest/playtest.h"

namespace nursery {

/// Carries out one command, and gives its answer: one line of JSON.
std::string answer(Playtest& playtest, const std::string& command);

/// The whole `playtest` program, given the arguments after its name. Gives the exit status.
int runPlaytest(std::span<const char* const> arguments, std::istream& in, std::ostream& out, std::ostream& errors);

} // namespace nursery
