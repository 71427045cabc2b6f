#pragma once

/// A scene keeps every picture that it has shown, so that none is read twice. One that is done with a large part of
/// itself can give that part's pictures up.
namespace nursery::unusedTextures {

/// Before the next draw, frees the pictures that nothing holds any more.
void release();

/// Whether `release` was called since the last time that this was asked; the engine asks.
bool takeRequest();

} // namespace nursery::unusedTextures
