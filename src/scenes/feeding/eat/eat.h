#pragma once

namespace nursery {

class EatScene;
class Node;

/// The scene "Eat2".
void buildEat(Node& root);

/// Its parts: the fourteen dishes with the markers of their hints, and the menus with the thought bubble.
void addEatDishes(Node& root, EatScene& scene);
void addEatMenus(Node& canvas, EatScene& scene);

} // namespace nursery
