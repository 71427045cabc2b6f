#pragma once

#include <compare>
#include <map>

namespace nursery {

/// The batcher's shader programs, each compiled when it is first used. They last as long as the display.
class Shaders {
public:
    /// What a program has to do. The less that is, the less a pixel costs a software renderer.
    struct Variant {
        /// How many texture units a vertex may choose from: none for plain colours.
        int units = 0;
        /// Draws a material: its picture is in unit 0 and, with three units, its paint in 1 and its mask in 2.
        bool material = false;
        /// Leaves out what is mostly transparent, for the stencil.
        bool cutOut = false;
        /// Reads each picture through a sampler that sets which of its copies is read, with no reckoning of its own:
        /// where the batch knows the copy that the driver would read, for the same pixels with less work.
        bool copiesChosen = false;
        /// Blends the corners' colours across each triangle, where some triangle's corners differ. Elsewhere each
        /// takes its corners' one colour as it is, which spares a software renderer reckoning it for every pixel.
        bool tintBlends = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// Makes a program current and gives its id. Throws std::runtime_error when the driver refuses it.
    unsigned use(Variant variant);

private:
    std::map<Variant, unsigned> programs_;
};

} // namespace nursery
