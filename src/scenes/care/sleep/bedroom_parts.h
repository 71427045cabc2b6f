#pragma once

#include "care/sleep/sleep_scene.h"
#include "scenes/kit/world.h"

/// What the bedroom's builders share.
namespace nursery::bedroom {

/// Sorting orders, back to front. What glows lies in front of the night.
enum Order { wall, furniture, cradle = 10, baby, blanket, arms, footboard, toys, night = 30, glow, insects, dream };

/// The routine's steps that only the scene's data knows.
inline constexpr int chooseBlanket = 1, chooseBear = 2, firstToy = 3, secondToy = 4, lightOut = 6;
/// For a prop that the tutorial leaves out.
inline constexpr int noStep = -2;

/// Makes a node a prop with a hit area of so many design pixels, which stands on the node unless its middle is given.
template <class Item>
Item& makeItem(Node& node, int id, int step, Vec2 size, std::optional<Vec2> middle = {}) {
    Collider& area =
        node.add<Collider>(Shape::box(pxSize(size.x, size.y), middle.value_or(pxOffset(0, 12 - size.y / 2))));
    // Above any mosquito that is still on its way out.
    area.priority = 1;
    Item& item = node.add<Item>();
    item.id = id;
    item.idStep = step;
    return item;
}

/// The four toys; gives the places of the two that the tutorial shows.
std::pair<Vec2, Vec2> addToys(Node& root);
Node& addMeadow(Node& root);
/// The sheep that the sleeping baby dreams of.
Node& addDream(Node& parent);
Node& addMosquitoes(Node& root);

} // namespace nursery::bedroom
