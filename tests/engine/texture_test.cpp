#include <gmock/gmock.h>

#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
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

    const TexturePtr cut = Sprite{"a/b", read, {{0.5f, 0.5f}, {1, 1}}}.cutOut();
    EXPECT_EQ(std::tuple(cut->width(), cut->height(), cut->name), std::tuple(4, 2, "b"));
    EXPECT_EQ(cut->pixel(1, 1), orange);
}

TEST(Texture, AMalformedPngGivesAReason) {
    const std::string good = Texture::create(64, 64, orange)->toPng();
    std::string huge = good, scrambled = good;
    huge[17] = 0x7f;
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
    const TexturePtr small = Texture::ofContent(written("small.png", Texture::create(2, 2)->toPng()), 4, 4);
    scenes::activeRoot().add<SpriteRenderer>(Sprite::of(broken));
    stepFrames(3);
    EXPECT_THAT(faults::all(), ElementsAre());

    engine.loadTextures();
    Display::current().drawOffscreen();
    EXPECT_THAT(faults::all(), ElementsAre(HasSubstr("broken.png"), HasSubstr("small.png")));
    EXPECT_EQ(small->pixel(3, 3).a, 0);
}

TEST(Texture, StaysForItsSceneAndGoesWithIt) {
    Engine engine({});
    engine.loadTextures();
    const std::size_t before = textureBytes();
    const auto file = written("page.png", Texture::create(64, 64, orange)->toPng());
    Catalogue::current().addScene("Empty", [](Node&) {});
    Catalogue::current().addScene("Room", [&](Node& root) {
        root.addChild("toy").add<SpriteRenderer>(Sprite::of(Texture::ofContent(file, 64, 64)));
    });
    scenes::load("Room");
    stepFrames(2);
    engine.loadTextures();
    scenes::activeRoot().find("toy")->destroy();
    stepFrames();
    engine.loadTextures();
    EXPECT_GE(textureBytes(), before + 64 * 64 * 4);
    EXPECT_TRUE(Texture::ofContent(file, 64, 64)->storage().bitmap.bytes.empty());

    scenes::load("Empty");
    stepFrames(2);
    EXPECT_EQ(textureBytes(), before);
}

} // namespace
} // namespace nursery
