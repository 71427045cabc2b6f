/*
 * Drives the running pyjama scene to check how painted designs are saved, listed, loaded and
 * deleted, then tries the picture helpers on tiny textures. A design is a folder holding pictures
 * 0 to 3, and its name also stands in one settings string, joined by bars. The fixture writes the
 * pictures first and registers the name afterwards. The tests then compare that string, the files
 * on disk and what the scene loads, since the three may differ.
 */
#include <gmock/gmock.h>

#include <set>

#include "care/pyjama/color_utils.h"
#include "care/pyjama/design_name.h"
#include "care/pyjama/wear_sleep_scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using testing::ElementsAre;

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1};

class PyjamaStore : public Walkthrough {
protected:
    void SetUp() override {
        start("WearSleep", Config::BABY_TYPE::boy_3y);
        wait(0.1f);
    }

    DrawClothes& clothes() { return *the<WearSleepScene>().currentDrawClothes; }
    std::filesystem::path folder() { return dataFolder::path() / "DrawClothes/Pyjama3Y"; }
    std::string listed() { return settings::getString("DrawClothes_Pyjama3Y"); }

    // The path is joined as text because the filesystem's own / operator would drop the folder
    // before a name such as "////", which counts as absolute. A failed ASSERT leaves this helper
    // alone, so the calling test runs on.
    void store(const std::string& name) {
        for (int index = 0; index < 4; ++index)
            ASSERT_TRUE(
                DrawClothes::SaveToCollection(*Texture::create(2, 2, red), folder().string() + "/" + name, index));
        clothes().SetCollectionName(name);
    }

    std::vector<std::string> loaded() {
        std::vector<std::string> names;
        for (const SavedDesign& design : clothes().LoadCollection()) names.push_back(design.name);
        return names;
    }
};

TEST_F(PyjamaStore, NamesAreComparedWhole) {
    // AAAA is the beginning of two other names and is stored twice, yet it gets one entry, which
    // keeps its first place.
    for (const char* name : {"AAAABBBB", "AAAA", "BBBB", "AAAA/CCC", "AAAA"}) store(name);
    EXPECT_EQ(listed(), "AAAABBBB|AAAA|BBBB|AAAA/CCC");
    // AAAA/CCC lies inside the folder of AAAA, so the deletion must take the pictures of AAAA and
    // spare that subfolder.
    clothes().DeleteFile("AAAA");
    EXPECT_EQ(listed(), "AAAABBBB|BBBB|AAAA/CCC");
    EXPECT_FALSE(files::exists(folder() / "AAAA/0"));
    EXPECT_THAT(loaded(), ElementsAre("AAAABBBB", "BBBB", "AAAA/CCC"));
}

TEST_F(PyjamaStore, AnEmptyNameDeletesTheLoadedDesignOrNothing) {
    for (const char* name : {"AAAA", "BBBB", "CCCC"}) store(name);
    // No design is loaded yet, so the empty name has nothing to stand for.
    clothes().DeleteFile("");
    EXPECT_THAT(loaded(), ElementsAre("AAAA", "BBBB", "CCCC"));
    // Index 1 is BBBB; once it is loaded, the empty name stands for it.
    clothes().InitData(clothes().LoadCollection().at(1));
    clothes().DeleteFile("");
    EXPECT_EQ(listed(), "AAAA|CCCC");
    EXPECT_FALSE(files::exists(folder() / "BBBB"));
}

TEST_F(PyjamaStore, BadNamesNeitherLoadNorDeleteAnything) {
    store("AAAA");
    // Names have to be base64: dots are outside its alphabet, A=AA has padding in the middle, and
    // AAA is not a multiple of four long. "////" has valid characters, but as a path it leads to
    // the collection's own folder.
    for (const char* name : {"../Other", "////", "AAAA/../", "A=AA", "AAA", "."}) {
        store(name);
        EXPECT_THAT(loaded(), ElementsAre("AAAA")) << name;
        clothes().DeleteFile(name);
        EXPECT_TRUE(files::exists(folder().string() + "/" + name + "/0")) << name;
    }
    // Split at the bars this gives empty, empty, AAAA, empty, and the empty entries are skipped.
    settings::setString("DrawClothes_Pyjama3Y", "||AAAA|");
    EXPECT_THAT(loaded(), ElementsAre("AAAA"));
}

TEST_F(PyjamaStore, ADesignWithAMissingOrUnreadablePictureIsLeftOut) {
    for (const char* name : {"AAAA", "BBBB", "CCCC"}) store(name);
    // AAAA loses one picture of four and BBBB gets one that cannot be decoded. Loading skips both
    // but leaves their names in the settings.
    files::removeTree(folder() / "AAAA/2");
    ASSERT_TRUE(files::write(folder() / "BBBB/1", "no picture"));
    EXPECT_THAT(loaded(), ElementsAre("CCCC"));
    EXPECT_EQ(listed(), "AAAA|BBBB|CCCC");
}

TEST_F(PyjamaStore, APartWithoutPaintIsSavedWhite) {
    ASSERT_FALSE(clothes().partDrawClothes[0]->GetTextureMain());
    // Saving makes up the name itself. As nothing was stored before, the whole listed string is
    // that one name and can be passed to loadDesign.
    clothes().SetAttachmentAndSaveFile();
    EXPECT_EQ(clothes().loadDesign(listed()).value().parts[0]->pixel(100, 100), Color::white());
}

TEST_F(PyjamaStore, ManyDesignsAreListedSmallPagedThroughAndWornAtFullSize) {
    // This folder is the source of the copies below; its name is not registered, so it does not
    // count among the 50.
    for (int index = 0; index < 4; ++index)
        ASSERT_TRUE(DrawClothes::SaveToCollection(*Texture::create(256, 256, red), folder() / "first", index));
    constexpr std::size_t count = 50;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = designName::of(std::to_string(i));
        std::filesystem::copy(folder() / "first", folder() / name);
        clothes().SetCollectionName(name);
    }
    wait(1.2f);
    tap("samples");
    wait(0.7f);

    const Node& list = the<WearSleepScene>().uiWearSleepSample->groupSample->node();
    std::set<std::string> seen;
    std::set<TexturePtr> textures;
    while (sees("down")) {
        tap("down");
        wait(0.6f);
        std::size_t drawn = 0;
        for (const auto* cell : list.getAllInChildren<WearSleepItemCollection>()) {
            if (!cell->picture->isActive()) continue;
            ++drawn;
            seen.insert(cell->id);
            for (const auto& part : {cell->partRight, cell->partLeft, cell->partBody1, cell->partBody2})
                for (const auto& [property, texture] : part->material->textures) textures.insert(texture);
        }
        EXPECT_LE(drawn, 12u);
    }
    EXPECT_EQ(seen.size(), count) << "the arrow jumps over none";
    int bytes = 0;
    // Four bytes a pixel. At full size 50 designs of 4 pictures would take 200 * 256 * 256 * 4 =
    // 52,428,800 bytes, ten times the limit, so the list has to show reduced copies.
    for (const TexturePtr& texture : textures) bytes += texture->width() * texture->height() * 4;
    EXPECT_LT(bytes, 5 << 20);

    shot("many");
    tap(targets("saved design").back().rect.centre());
    wait(0.5f);
    EXPECT_EQ(clothes().partDrawClothes[0]->GetTextureMain()->width(), 256);
    EXPECT_EQ(Config::currentDrawWearSleep.at(0).paint->pixel(9, 9), red);
}

TEST_F(PyjamaStore, TheDesignPanelsOwnListLoadsADesignToPaintOn) {
    for (const char* name : {"AAAA", "BBBB"}) store(name);
    wait(1.2f);
    tap("design");
    wait(0.7f);
    const UIWearSleepDraw& panel = *the<WearSleepScene>().uiWearSleepDraw;
    panel.groupItem->HideGroup();
    panel.groupItemCollection->ShowItemsGroup();
    wait(0.7f);
    // Nothing has been tapped in this list yet, and the first design is already the loaded one.
    EXPECT_EQ(clothes().idCollection, "AAAA");
    tap(targets("saved design").at(1).rect.centre());
    wait(0.5f);
    EXPECT_EQ(clothes().idCollection, "BBBB");
}

TEST(DesignName, IsStandardBase64) {
    // 21 bytes make seven groups of three, hence 28 characters and no padding.
    EXPECT_EQ(designName::of("12/26/2026 5:30:40 PM"), "MTIvMjYvMjAyNiA1OjMwOjQwIFBN");
    EXPECT_EQ(designName::of("a"), "YQ==");
    // The bits 111111 111111 1110(00) are 63, 63 and 56, or "//4". A name can thus contain
    // slashes, which is why designs may lie in nested folders.
    EXPECT_EQ(designName::of("\xff\xfe"), "//4=");
}

TEST_F(PyjamaStore, AnOverlayIsCentredMovedAndCutToTheBackground) {
    const TexturePtr background = Texture::create(5, 5, red), target = Texture::create(5, 5);
    const auto rowOf = [&](int y) {
        std::string row;
        // '#' is the overlay, '.' the background and '?' a pixel that is neither.
        for (int x = 0; x < 5; ++x) row += target->pixel(x, y) == green ? '#' : target->pixel(x, y) == red ? '.' : '?';
        return row;
    };
    const auto paste = [&](int size, Vec2 position, Vec2 offset) {
        ColorUtils::CombineTextures(*target, *background, *Texture::create(size, size, green), position, offset,
                                    screen::size() / 2.0f);
    };
    paste(2, {0, 0}, {0, 0});
    EXPECT_EQ(rowOf(1), ".##..");
    // The overlay is two wide, but only column 4 of row 3 shows it: the other column falls beyond
    // the right edge. Row 1 is plain background again, so the earlier paste leaves no trace.
    paste(2, {5, 0}, {1, 2});
    EXPECT_EQ(rowOf(1) + rowOf(3), ".........#");
    paste(9, {0, 0}, {0, 0});
    EXPECT_EQ(rowOf(4), "#####");
}

TEST_F(PyjamaStore, PicturesBlendScaleAndTurn) {
    const TexturePtr picture = Texture::create(2, 1, red);
    picture->setPixel(1, 0, green);
    // Pixel 1 of 4 falls at 1 * 2 / 4 = 0.5 in the source, halfway between red and green.
    EXPECT_NEAR(ColorUtils::ScaleTexture(*picture, 4, 1)->pixel(1, 0).g, 0.5f, 0.01f);
    EXPECT_EQ(ColorUtils::RotateTexture90(*picture, false)->pixel(0, 1), green);
    EXPECT_EQ(ColorUtils::RotateTexture90(*picture, true)->pixel(0, 1), red);
    EXPECT_EQ(ColorUtils::RotateImage(*picture, 0)->pixel(1, 0), green);

    EXPECT_THROW(ColorUtils::AlphaBlend(*picture, *Texture::create(1, 1)), std::invalid_argument);
    // The result is written into the first picture: red becomes 1 * (1 - 0.25) = 0.75, while the
    // alpha stays 1.
    ColorUtils::AlphaBlend(*picture, *Texture::create(2, 1, green.withAlpha(0.25f)));
    EXPECT_NEAR(picture->pixel(0, 0).r, 0.75f, 0.01f);
    EXPECT_EQ(picture->pixel(0, 0).a, 1);
}

} // namespace
} // namespace nursery
