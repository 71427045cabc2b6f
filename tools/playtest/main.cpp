/*
 * Runs the playtest protocol on the standard streams and returns its result as the exit status.
 */
#include <iostream>

#include "playtest/protocol.h"

int main(int argc, char** argv) {
    return nursery::runPlaytest({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
