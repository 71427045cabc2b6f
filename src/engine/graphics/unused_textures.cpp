/*
 * Holds one flag: however many releases come before `takeRequest`, they give a single true.
 */
#include "engine/graphics/unused_textures.h"

#include <utility>

namespace nursery::unusedTextures {
namespace {

bool requested = false;

} // namespace

void release() {
    requested = true;
}

bool takeRequest() {
    return std::exchange(requested, false);
}

} // namespace nursery::unusedTextures
