/*
 * Checks that ShownPart replaces a large background by a smaller cut of it without a visible
 * change. Each check captures the display with the whole picture, lets a frame pass so that the
 * component can swap the sprite, captures again and compares the two pixel by pixel. It is done at
 * several positions and scales, for several screen shapes, with and without mipmaps. A last test
 * covers a background that doesn't stop moving, which must end up whole.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_storage.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/shown_part.h"
#include "support/frames.h"

namespace nursery {
namespace {

constexpr int pictureWidth = 250, pictureHeight = 160;

/// A picture larger than any view, of pixels that differ from their neighbours, so that a part one pixel out of place
/// shows.
Sprite background(bool mipmapped) {
    const TexturePtr source = Texture::create(pictureWidth, pictureHeight);
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            // Maps the sine to 0 to 1. Each channel has its own slopes, so a shift along x, y or a
            // diagonal changes at least one of them.
            const auto wave = [&](float a, float b) { return 0.5f + 0.5f * std::sin(a * float(x) + b * float(y)); };
            source->setPixel(x, y, {wave(1.3f, 0.2f), wave(0.3f, 1.7f), wave(0.9f, 0.9f)});
        }
    }
    const std::filesystem::path file = dataFolder::path() / "background.png";
    // The picture goes through a file because Texture::ofContent takes a path, not pixels.
    EXPECT_TRUE(files::write(file, source->toPng()));
    Sprite whole = Sprite::of(Texture::ofContent(file, pictureWidth, pictureHeight), 15);
    whole.texture->storage().mipmapped = mipmapped;
    return whole;
}

int largestDifference(const TexturePtr& a, const TexturePtr& b) {
    const auto &one = a->editPixels(), &other = b->editPixels();
    // Pictures of different sizes count as 255 apart, which fails the tolerance of 1 used below.
    // The loop still stays within the shorter one.
    int largest = one.size() == other.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(one.size(), other.size()); ++i)
        largest = std::max(largest, std::abs(int(one[i]) - int(other[i])));
    return largest;
}

struct Screen {
    Vec2 size;
    bool mipmapped;
};

class ShownPartTest : public testing::TestWithParam<Screen> {};

TEST_P(ShownPartTest, DrawsTheSamePixelsFromLessOfThePictureWhereverTheBackgroundIs) {
    Engine engine({.size = GetParam().size});
    const Sprite whole = background(GetParam().mipmapped);
    Node& node = scenes::activeRoot().addChild("background");
    auto& renderer = node.add<SpriteRenderer>(whole);
    node.add<ShownPart>();

    struct Placement {
        Vec2 position;
        float scale;
    };
    for (const Placement placed : {Placement{Vec2(0), 1}, {{0.7f, -0.4f}, 1.1f}, {{-2, 1}, 0.8f}, {{5, 0}, 1}}) {
        node.position = placed.position;
        node.scale = Vec2(placed.scale);
        // The round before left a part here, so the whole picture is put back, both for the
        // reference capture and for a fresh cut.
        renderer.sprite = whole;
        const TexturePtr drawnWhole = Display::current().capture();
        stepFrames();
        // The part must have less than 36,000 of the picture's 40,000 pixels. Without this, a
        // component that did nothing would pass the comparison.
        EXPECT_LT(renderer.sprite.texture->width() * renderer.sprite.texture->height(),
                  pictureWidth * pictureHeight * 9 / 10);
        EXPECT_LE(largestDifference(drawnWhole, Display::current().capture()), 1);

        // Once the view leaves the part, a new one is cut.
        node.position += Vec2(0.5f, -0.3f);
        const Sprite part = renderer.sprite;
        renderer.sprite = whole;
        const TexturePtr drawnMoved = Display::current().capture();
        // The old part goes back before the frame, so that the component meets the state it left
        // behind and has to notice the move itself.
        renderer.sprite = part;
        stepFrames();
        EXPECT_NE(renderer.sprite.texture, part.texture);
        EXPECT_LE(largestDifference(drawnMoved, Display::current().capture()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShownPartTest,
                         testing::Values(Screen{{1334, 750}, false}, Screen{{1000, 750}, true},
                                         Screen{{1626, 750}, false}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return std::to_string(int(screen.param.size.x)) + "x" +
                                    std::to_string(int(screen.param.size.y)) +
                                    (screen.param.mipmapped ? "Mipmapped" : "");
                         });

TEST(ShownPart, KeepsABackgroundWholeThatGoesOnMoving) {
    Engine engine({});
    const Sprite whole = background(false);
    Node& node = scenes::activeRoot().addChild("background");
    auto& renderer = node.add<SpriteRenderer>(whole);
    node.add<ShownPart>();
    // Each move is as long in x as the one that forced a new cut in the test above, so following
    // it would mean cutting again and again.
    for (int step = 0; step < 6; ++step) {
        node.position.x += 0.5f;
        stepFrames();
    }
    EXPECT_EQ(renderer.sprite.texture, whole.texture);
}

} // namespace
} // namespace nursery
