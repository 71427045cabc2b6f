#pragma once

#include "care/pyjama/draw_clothes.h"
#include "engine/scene/prefab.h"

/// The pyjama templates, large for painting and small for the lists.
namespace nursery::pyjama {

inline constexpr int partLayer = 8, stickerLayer = 9;
/// On the UI's layer: over the paint, under the ink.
inline constexpr int stickerOrder = 20;

/// The size at which the design panel shows a template.
inline constexpr float templateScale = 0.9f;

enum class Age { One, Three };

/// Adds a template, switched off, to a node whose children are in world units.
DrawClothes& addTemplate(Node& parent, Age age);

/// A cell of the list of pyjamas, and its two kinds.
inline constexpr Vec2 largeCell{186, 214};
Prefab sampleCell();
Prefab thumbnailCell(Age age);

} // namespace nursery::pyjama
