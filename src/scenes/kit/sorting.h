#pragma once

namespace nursery {

/// The sorting layers, back to front.
namespace sorting {

inline constexpr const char* background = "Background";
inline constexpr const char* normal = "Default";
inline constexpr const char* fruit1 = "Fruit1";
inline constexpr const char* fruit2 = "Fruit2";
inline constexpr const char* fruit3 = "Fruit3";
inline constexpr const char* fruitDrag = "FruitDrag";
inline constexpr const char* drag = "Drag";
inline constexpr const char* effects = "Effects";
inline constexpr const char* ui = "UI";
inline constexpr const char* hint = "Hint";
inline constexpr const char* overlay = "Overlay";

inline constexpr const char* all[] = {background, normal,  fruit1, fruit2, fruit3, fruitDrag,
                                      drag,       effects, ui,     hint,   overlay};

} // namespace sorting

/// How far in front something is drawn: an order on the default layer, as in `3`, or `{sorting::effects, 1}`.
struct Depth {
    Depth(int order = 0) : order(order) {}
    Depth(const char* layer, int order = 0) : layer(layer), order(order) {}

    const char* layer = sorting::normal;
    int order;
};

} // namespace nursery
