/*
 * Follows textures from pixels through PNG and content files to the graphics device and out again.
 * Most tests that use content files first make an engine, write the files into the data folder,
 * and then tell stepping frames apart from drawing, since it is drawing that reads a file. Results
 * are seen in captured pixels, in the recorded faults and in each texture's storage.
 */
#include <gmock/gmock.h>

#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_memory.h"
#include "engine/graphics/texture_storage.h"
#include "engine/loop/engine.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color orange = Color::hex(0xff8000, 0.2f);

// Uses EXPECT because ASSERT cannot return from a function that has a result. Its callers make
// their Engine first.
std::filesystem::path written(const std::string& name, std::string_view bytes) {
    const std::filesystem::path file = dataFolder::path() / name;
    EXPECT_TRUE(files::write(file, bytes));
    return file;
}

TEST(Texture, KeepsItsPixelsThroughPngAndCutting) {
    const TexturePtr page = Texture::create(8, 4);
    page->setPixel(5, 3, orange);
    page->setPixel(8, 0, orange);
    const TexturePtr read = Texture::fromPng(page->toPng());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->editPixels(), page->editPixels());

    // The upper right quarter of an 8 by 4 page starts at (4, 2) and is 4 by 2, so the pixel set
    // at (5, 3) turns up at (1, 1). The name keeps what follows the slash.
    const TexturePtr cut = Sprite{"a/b", read, {{0.5f, 0.5f}, {1, 1}}}.cutOut();
    EXPECT_EQ(std::tuple(cut->width(), cut->height(), cut->name), std::tuple(4, 2, "b"));
    EXPECT_EQ(cut->pixel(1, 1), orange);
}

TEST(Texture, AMalformedPngGivesAReason) {
    const std::string good = Texture::create(64, 64, orange)->toPng();
    std::string huge = good, scrambled = good;
    // A PNG stores its width big-endian in bytes 16 to 19, so this turns 64 into 8323136 without
    // making the file any longer.
    huge[17] = 0x7f;
    // The header chunk ends at byte 33, so the size stays believable and the damage lies in what
    // follows.
    scrambled.replace(45, 20, 20, 'x');
    for (const std::string& bad : {std::string(), std::string(40, 'x'), good.substr(0, 60), huge, scrambled}) {
        std::string error;
        EXPECT_FALSE(Texture::fromPng(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Texture, AContentFileIsReadOnlyWhenDrawnAndABadOneIsNamed) {
    Engine engine({});
    const TexturePtr broken = Texture::ofContent(written("broken.png", "no picture"), 4, 4);
    // A good PNG, but 2 by 2 where 4 by 4 is declared; that mismatch is a fault as well.
    const TexturePtr small = Texture::ofContent(written("small.png", Texture::create(2, 2)->toPng()), 4, 4);
    for (const TexturePtr& texture : {broken, small}) scenes::activeRoot().add<SpriteRenderer>(Sprite::of(texture));
    stepFrames(3);
    EXPECT_THAT(faults::all(), ElementsAre());

    Display::current().drawOffscreen();
    EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("broken.png"), HasSubstr("small.png")));
    EXPECT_EQ(small->pixel(3, 3).a, 0);
}

TEST(Texture, ABackgroundArrivesWholeAndUprightAndATruncatedOneIsNamed) {
    Engine engine({});
    const TexturePtr source = Texture::create(10, 75);
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 10; ++x) source->setPixel(x, y, {float(y) / 75, 0, 0});
    const std::string png = source->toPng();
    auto& renderer = scenes::activeRoot().add<SpriteRenderer>(Sprite());
    const auto shown = [&](const std::string& name, std::string_view bytes) {
        renderer.sprite = Sprite::of(Texture::ofContent(written(name, bytes), 10, 75), 10);
        renderer.sprite.texture->storage().mipmapped = false;
        return Display::current().capture();
    };
    const TexturePtr frame = shown("whole.png", png);
    // Each source row fills ten rows of the frame, and y * 10 + 5 looks into the middle of them.
    // Neighbouring rows differ by 1/75, about 0.013, so a tolerance of 0.01 catches a shift by a
    // single row as well as a flipped picture.
    for (int y = 0; y < 75; ++y) EXPECT_NEAR(frame->pixel(667, y * 10 + 5).r, float(y) / 75, 0.01f) << y;

    shown("cut.png", std::string_view(png).substr(0, png.size() - 40));
    EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("cut.png")));
}

bool isOnDevice(const TexturePtr& texture) {
    return texture->storage().deviceId != 0;
}

TEST(Texture, StaysForItsSceneAndGoesWithIt) {
    Engine engine({});
    const auto file = written("page.png", Texture::create(64, 64, orange)->toPng());
    Catalogue::current().addScene("Empty", [](Node&) {});
    Catalogue::current().addScene("Room", [&](Node& root) {
        root.addChild("toy").add<SpriteRenderer>(Sprite::of(Texture::ofContent(file, 64, 64)));
    });
    scenes::load("Room");
    stepFrames(2);
    Display::current().drawOffscreen();
    scenes::activeRoot().find("toy")->destroy();
    stepFrames();
    Display::current().drawOffscreen();
    // The toy is gone and the test keeps no pointer to the texture, yet asking for the file again
    // finds it on the device. Its bytes in main memory have been let go by then.
    EXPECT_TRUE(isOnDevice(Texture::ofContent(file, 64, 64)));
    EXPECT_TRUE(Texture::ofContent(file, 64, 64)->storage().bitmap.bytes.empty());

    scenes::load("Empty");
    stepFrames(2);
    EXPECT_FALSE(isOnDevice(Texture::ofContent(file, 64, 64)));
}

TEST(Texture, WhatIsHeldIsReadAheadWhileThereIsRoomAndMakesWayForWhatIsDrawn) {
    Engine engine({});
    const std::string png = Texture::create(1024, 1024, Color::hex(0xff0000))->toPng();
    std::vector<TexturePtr> pages;
    for (int i = 0; i < 10; ++i) pages.push_back(Texture::ofContent(written(std::to_string(i), png), 1024, 1024));
    constexpr std::size_t pageBytes = 5'505'024;
    // Rounded down to whole pages. It must not exceed the ten pages made above, or the loop below
    // would wait out its minute and the count would fail.
    constexpr long fitting = textureMemory::roomInBytes / pageBytes;

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::ranges::count_if(pages, isOnDevice) < fitting && std::chrono::steady_clock::now() < giveUp)
        Display::current().drawOffscreen();
    EXPECT_EQ(std::ranges::count_if(pages, isOnDevice), fitting);

    scenes::activeRoot().add<SpriteRenderer>(Sprite::of(pages[0]));
    auto& changing = scenes::activeRoot().add<SpriteRenderer>(Sprite());
    for (int turn = 0; turn < 20; ++turn) {
        // Twenty turns over ten pages show each page twice, so pages that had to make way are
        // needed again.
        changing.sprite = Sprite::of(pages[turn % pages.size()]);
        EXPECT_EQ(Display::current().capture()->pixel(667, 375).r, 1);
        EXPECT_TRUE(isOnDevice(pages[0]) && isOnDevice(changing.sprite.texture));
        EXPECT_LE(textureMemory::bytes(), textureMemory::roomInBytes);
    }
}

} // namespace
} // namespace nursery
