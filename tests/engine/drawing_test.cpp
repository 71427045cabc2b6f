#include <gmock/gmock.h>

#include <numeric>

#include "engine/graphics/camera.h"
#include "engine/graphics/clipped_sprite.h"
#include "engine/graphics/display.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_shape.h"
#include "engine/graphics/texture_storage.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, grey{0.5f, 0.5f, 0.5f}, clear{0, 0, 0, 0};
constexpr Color white = Color::white(), black = Color::black();

/// A picture of upright stripes of equal width.
TexturePtr stripes(const std::vector<Color>& colors) {
    TexturePtr texture = Texture::create(36 * int(colors.size()), 6);
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) texture->setPixel(x, y, colors[x / 36]);
    return texture;
}

Sprite striped(const std::vector<Color>& colors, Vec2 size = {2, 2}) {
    return {.texture = stripes(colors), .bounds = Rect::around(Vec2(0), size)};
}

/// Draws whatever a test says.
class Sketch : public Renderer {
public:
    explicit Sketch(std::function<void(Batch&)> sketch) : sketch_(std::move(sketch)) {}
    void draw(Batch& batch, const Affine&) override { sketch_(batch); }

private:
    std::function<void(Batch&)> sketch_;
};

class Drawing : public testing::Test {
protected:
    Drawing() {
        root.addChild("camera").add<Camera>().background = grey;
        // Each test's first frame is drawn whole, whatever the test before left on the display.
        Display::current().invalidate();
    }

    SpriteRenderer& place(Node& parent, Sprite sprite, Vec2 position = Vec2(0)) {
        return parent.addChild("sprite", position).add<SpriteRenderer>(std::move(sprite));
    }

    /// Draws a frame, and checks its colours at points of the world.
    void expectFrame(const std::vector<std::pair<Vec2, Color>>& points) {
        const TexturePtr frame = Display::current().capture();
        for (const auto& [point, wanted] : points) {
            const Vec2 pixel = Camera::main().worldToScreen(point) + screen::viewport().min;
            const Color got = frame->pixel(int(pixel.x), int(pixel.y));
            EXPECT_THAT((std::array{got.r, got.g, got.b, got.a}),
                        testing::Pointwise(testing::FloatNear(0.03f), std::array{wanted.r, wanted.g, wanted.b, 1.0f}))
                << "at " << point.x << ", " << point.y;
        }
    }

    /// Draws the frame as the game does, from the one before, and counts the bytes that differ from a whole redraw.
    static int bytesUnlikeAWholeRedraw() {
        const TexturePtr drawn = Display::current().capture();
        const TexturePtr whole = Display::current().capture(Display::Redraw::Whole);
        const auto &a = drawn->editPixels(), &b = whole->editPixels();
        return int(std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus<>(),
                                      [](int x, int y) { return std::abs(x - y) > 1; }));
    }

    using Changes = std::vector<std::pair<std::string, std::function<void()>>>;

    /// Makes each change in turn, and checks that the frame drawn from the one before looks as if drawn whole.
    static void expectEachToLookAsIfDrawnWhole(const Changes& changes) {
        for (const auto& [name, change] : changes) {
            change();
            EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0) << name;
        }
    }

    /// Once the frame is drawn, a move of `below` beneath a cover draws nothing.
    static void expectAMoveBeneathToDrawNothing(SpriteRenderer& below) {
        Display& display = Display::current();
        for (int frame = 0; frame < 3; ++frame) display.drawOffscreen();
        below.node().position.x += 0.5f;
        display.drawOffscreen();
        EXPECT_EQ(display.drawCalls(), 0) << "a move under the cover";
    }

    World world;
    Node& root = world.persistentRoot();
};

TEST_F(Drawing, GoesByLayerThenOrderThenTree) {
    auto& front = place(root, striped({red}), {0, 0});
    front.sortingLayer = "UI";
    front.sortingOrder = -5;
    auto& raised = place(root, striped({green}), {1, 0});
    raised.sortingOrder = 1;
    auto& parent = place(root, striped({blue}), {2, 0});
    auto& child = place(parent.node(), striped({white}), {1, 0});
    auto& later = place(root, striped({black}), {4, 0});
    place(root, striped({red}), {4, 0}).node().setActive(false);
    place(root, striped({red}), {4, 0}).setEnabled(false);

    expectFrame({{{0.5f, 0}, red}, {{1.5f, 0}, green}, {{2.5f, 0}, white}, {{3.5f, 0}, black}, {{0, 2}, grey}});
    const std::array<Renderer*, 5> backToFront{&parent, &child, &later, &raised, &front};
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) EXPECT_EQ(isDrawnOver(*backToFront[a], *backToFront[b]), a > b) << a << b;
}

TEST_F(Drawing, BlendsTintsAndShowsEditedPixels) {
    place(root, striped({red.withAlpha(0.5f)}), {-3, 0});
    place(root, striped({white}), {0, 0}).color = blue.withAlpha(0.5f);
    const TexturePtr edited = Texture::create(1, 2, red);
    place(root, Sprite::of(edited, 1), {3, 0});
    // Corners of different colours blend across their triangles; those of one colour keep it.
    root.add<Sketch>([](Batch& batch) {
        const std::array<Vertex, 4> corners{
            {{{-2, 2}, {}, red}, {{2, 2}, {}, blue}, {{2, 3}, {}, blue}, {{-2, 3}, {}, red}}};
        batch.triangles(nullptr, corners, quadIndices);
    });
    expectFrame({{{-3, 0}, {0.75f, 0.25f, 0.25f}},
                 {{0, 0}, {0.25f, 0.25f, 0.75f}},
                 {{3, 0.8f}, red},
                 {{-1, 2.5f}, {0.75f, 0, 0.25f}},
                 {{1, 2.5f}, {0.25f, 0, 0.75f}}});

    edited->setPixel(0, 1, green);
    expectFrame({{{3, 0.8f}, green}, {{3, -0.8f}, red}});
}

TEST_F(Drawing, ASpriteMaskHoldsOnlyItsOwnNeighbours) {
    for (const auto& [x, color] : {std::pair{-2.0f, red}, {2.0f, green}}) {
        Node& part = root.addChild("part", {x, 0});
        place(part, striped({color}, {12, 4})).insideMasks = true;
        part.addChild("mask").add<SpriteMask>(striped({white, clear}));
    }
    place(root, striped({blue}), {5, 0});
    expectFrame({{{-2.5f, 0}, red}, {{-1.5f, 0}, grey}, {{1.5f, 0}, green}, {{1.5f, 1.5f}, grey}, {{5, 0}, blue}});
}

TEST_F(Drawing, MasksAndClipsNest) {
    root.add<Sketch>([](Batch& batch) {
        const auto band = [&](Color color, float y) { batch.sprite(striped({color}, {12, 1}), {.origin = {0, y}}); };
        batch.pushMask([&] { batch.sprite(striped({white}, {4, 8}), {}); });
        batch.pushMask([&] { batch.sprite(striped({white}, {4, 8}), {.origin = {2, 0}}); });
        band(red, 3);
        batch.popMask();
        band(green, 2);
        batch.popMask();
        batch.pushClip({{-2, -4}, {2, 4}});
        batch.pushClip({{0, -4}, {4, 4}});
        band(red, -2);
        batch.popClip();
        band(green, -3);
        batch.popClip();
        band(blue, 0);
    });
    expectFrame({{{-1, 3}, grey}, {{1, 3}, red}, {{3, 3}, grey}, {{-1, 2}, green}, {{1, 2}, green}, {{3, 2}, grey}});
    expectFrame(
        {{{-1, -2}, grey}, {{1, -2}, red}, {{3, -2}, grey}, {{-1, -3}, green}, {{3, -3}, grey}, {{5, 0}, blue}});
}

TEST_F(Drawing, AMaskFindsTheStencilClearWhatTheFrameBeforeLeftInIt) {
    // A mask that is never popped leaves its shape in the stencil at the end of the frame.
    float left = -4;
    root.add<Sketch>([&](Batch& batch) {
        batch.pushMask([&] { batch.sprite(striped({white}, {4, 8}), {.origin = {left, 0}}); });
        batch.sprite(striped({red}, {12, 1}), {});
    });
    expectFrame({{{-4, 0}, red}, {{4, 0}, grey}});
    left = 4;
    expectFrame({{{-4, 0}, grey}, {{4, 0}, red}});
    EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0);
}

TEST_F(Drawing, MaterialsSpanTheSpriteAndNotItsPage) {
    Sprite garment = striped({blue, white, white, black, clear, blue}, {4, 1});
    garment.uv = {{1 / 6.0f, 0}, {5 / 6.0f, 1}};
    const auto draw = [&](float y, Material material) {
        root.addChild("mesh", {0, y}).add<MeshRenderer>(Mesh::of(garment)).material =
            std::make_shared<Material>(material);
    };
    draw(2, {std::string(Material::maskShader),
             {{"_MainTexMiddle", stripes({red})}, {"_MaskTex", stripes({clear, white, white, white})}}});
    draw(0, {.textures = {{"_MainTex", stripes({red, green})}}});
    draw(-2, {.textureOffset = {0.5f, 0}});

    expectFrame({{{-1.5f, 2}, white}, {{-0.5f, 2}, red}, {{0.5f, 2}, black}, {{1.5f, 2}, grey}});
    expectFrame({{{-1.5f, 0}, red}, {{1.5f, 0}, green}});
    expectFrame({{{-1.5f, -2}, black}, {{-0.5f, -2}, grey}, {{0.5f, -2}, white}, {{1.5f, -2}, white}});
}

TEST_F(Drawing, AClippedSpriteIsCutAndNotSqueezed) {
    auto& rainbow = root.add<ClippedSprite>(striped({red, green, blue, white}, {4, 2}));
    rainbow.clipRight = rainbow.clipUp = 0.5f;
    expectFrame({{{-1.5f, -0.5f}, red}, {{-0.5f, -0.5f}, green}, {{0.5f, -0.5f}, grey}, {{-0.5f, 0.5f}, grey}});
    rainbow.clipLeft = 0.9f;
    expectFrame({{{-0.5f, -0.5f}, grey}, {{0.5f, -0.5f}, grey}});
}

TEST_F(Drawing, ThinLinesAverageOutWhenDrawnSmall) {
    const TexturePtr lines = Texture::create(600, 600, white);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; x += 4) lines->setPixel(x, y, black);
    place(root, Sprite::of(lines, 700));
    std::vector<std::pair<Vec2, Color>> points;
    for (int x = 0; x < 8; ++x) points.push_back({{0.01f * float(x), 0}, {0.75f, 0.75f, 0.75f}});
    expectFrame(points);
}

TEST_F(Drawing, APictureLooksAtEverySizeAsIfTheDriverChoseTheCopyForEachPixel) {
    // Fine detail, which shows at once which copy is read and how.
    const TexturePtr noise = Texture::create(97, 61);
    std::uint32_t seed = 7;
    const auto next = [&] { return float((seed = seed * 1664525 + 1013904223) >> 24) / 255; };
    for (int y = 0; y < noise->height(); ++y)
        for (int x = 0; x < noise->width(); ++x) noise->setPixel(x, y, {next(), next(), next(), next()});
    // Sizes at which each copy is read, and about the bounds between them, upright, turned and stretched.
    const std::vector<float> scales{0.1f,  0.13f, 0.16f, 0.19f, 0.22f, 0.25f, 0.3f,  0.35f,
                                    0.42f, 0.45f, 0.48f, 0.55f, 0.78f, 1.0f,  1.25f, 2.0f};
    int count = 0;
    for (const float scale : scales) {
        for (const float rotation : {0.0f, 30.0f, 45.0f}) {
            SpriteRenderer& sprite =
                place(root, Sprite::of(noise), {float(count % 8) * 1.4f - 4.9f, float(count / 8) * 0.55f - 3.3f});
            sprite.node().scale = Vec2(scale, scale * (rotation == 30.0f ? 1.1f : 1));
            sprite.node().rotation = rotation;
            ++count;
        }
    }
    EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0);
}

/// A picture that shows only inside `bands`, with soft edges more than 8 pixels inside them, as from a file; and a
/// faint dot outside them where `stray`.
Sprite banded(const std::vector<content::Band>& bands, glm::ivec2 size, bool stray = false) {
    const auto inBands = [&](int x, int y) {
        return std::any_of(bands.begin(), bands.end(), [&](const content::Band& band) {
            return y >= band.top && y < band.bottom && std::any_of(band.runs.begin(), band.runs.end(), [&](auto run) {
                       return x >= run.first && x < run.second;
                   });
        });
    };
    TexturePtr edited = Texture::create(size.x, size.y, clear);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            int depth = 0;
            while (depth < 14 && [&] {
                for (int dy = -depth; dy <= depth; ++dy)
                    for (int dx = -depth; dx <= depth; ++dx)
                        if (!inBands(x + dx, y + dy)) return false;
                return true;
            }())
                ++depth;
            // Rows of the texture count from the bottom.
            if (depth > 9) edited->setPixel(x, size.y - 1 - y, {0.1f, 0.3f, 0.45f, 0.5f * float(depth - 9) / 5});
        }
    }
    if (stray) edited->setPixel(2, 2, {0, 0, 0.1f, 0.2f});
    const SpriteMeshes meshes = meshesOf(bands, Vec2(size));
    return {.texture = Texture::fromPng(edited->toPng()),
            .bounds = Rect::around(Vec2(0), Vec2(size) / 100.0f),
            .shape = std::make_shared<const SpriteShape>(SpriteShape{meshes, meshes})};
}

TEST_F(Drawing, APictureDrawnOnlyWhereItShowsLooksAsItsWholeRectangleDoes) {
    // Bands that narrow and widen, and part in two, so that their runs' ends fall on one another's edges.
    const std::vector<content::Band> bands{{0, 16, {{60, 140}}},
                                           {16, 40, {{20, 180}}},
                                           {40, 80, {{0, 200}}},
                                           {80, 104, {{0, 60}, {140, 200}}},
                                           {104, 120, {{10, 50}, {150, 190}}}};
    const Sprite sprite = banded(bands, {200, 120});
    int count = 0;
    for (const float scale : {0.3f, 0.55f, 0.8f, 1.0f, 1.7f}) {
        for (const float rotation : {0.0f, 17.0f, 45.0f, 90.0f}) {
            SpriteRenderer& placed =
                place(root, sprite, {float(count % 5) * 2.6f - 5.2f, float(count / 5) * 1.8f - 2.7f});
            placed.node().scale = Vec2(scale);
            placed.node().rotation = rotation;
            ++count;
        }
    }
    EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0) << "no pixel drawn twice, left out or read otherwise";
    // Outside its shape a picture is not drawn at all.
    place(root, banded(bands, {200, 120}, true), {0, 3.2f}).node().scale = Vec2(2);
    EXPECT_GT(bytesUnlikeAWholeRedraw(), 0);
}

TEST_F(Drawing, InterleavedTexturesShareTheirCalls) {
    place(root, striped({black}, {16, 10}));
    std::vector<Sprite> pages;
    for (int page = 0; page < 20; ++page) pages.push_back(striped({{float(page) / 20, 1, 0}}, Vec2(0.2f)));
    std::vector<std::pair<Vec2, Color>> points;
    for (int i = 0; i < 400; ++i) {
        const int page = i / 100 * 5 + i % 5;
        const Vec2 position = Vec2(i % 20 - 10, i / 20 - 10) * 0.3f;
        place(root, pages[page], position);
        points.push_back({position, {float(page) / 20, 1, 0}});
    }
    expectFrame(points);
    EXPECT_LE(Display::current().drawCalls(), 10);
}

// On the software renderer, a pixel that chooses among textures costs more than one that reads its own.
TEST_F(Drawing, APictureDrawnLargeHasACallOfItsOwn) {
    const Sprite first = striped({red}, Vec2(0.2f)), second = striped({blue}, Vec2(0.2f));
    const Vec2 large(3, 2);
    place(root, {.texture = first.texture, .bounds = Rect::around(Vec2(0), large)}, {-4, 0});
    for (int i = 0; i < 6; ++i) place(root, i % 2 ? first : second, {float(i) * 0.3f, -3});
    place(root, {.texture = second.texture, .bounds = Rect::around(Vec2(0), large)}, {4, 0});
    place(root, first, {0, 3});
    // A plain colour, which reads no texture in a call of its own.
    root.add<Sketch>([](Batch& batch) {
        const std::array<Vertex, 4> corners{
            {{{-2, 1}, {}, green}, {{2, 1}, {}, green}, {{2, 2}, {}, green}, {{-2, 2}, {}, green}}};
        batch.triangles(nullptr, corners, quadIndices);
    });
    expectFrame(
        {{{-4, 0}, red}, {{0, -3}, blue}, {{0.3f, -3}, red}, {{4, 0}, blue}, {{0, 3}, red}, {{0, 1.5f}, green}});
    EXPECT_EQ(Display::current().drawCalls(), 5)
        << "the first large one, the small ones, the second large one, the last small one and the plain colour";
}

TEST_F(Drawing, EveryWindowShowsTheDesignAreaAndNothingBeyondTheBackgrounds) {
    Camera& camera = Camera::main();
    camera.size = 7.5f;
    camera.node().position = {3, 1};
    for (const Vec2 window : {Vec2(1334, 750), {1024, 768}, {1560, 720}, {2400, 600}, {500, 900}}) {
        screen::resize(window);
        const Vec2 shown = camera.view().size() * pixelsPerUnit / 2.0f;
        EXPECT_TRUE((Rect{{1333.9f, 749.9f}, {1626, 1001}}.contains(shown))) << window.x;
        EXPECT_LT(glm::distance(camera.screenToWorld(screen::fromWindow(window / 2.0f)), Vec2(3, 1)), 0.05f);
    }
    place(root, striped({red}, {100, 100}));
    expectFrame({{{3, 10.5f}, red}, {{3, 11.5f}, black}, {{3, -9.5f}, black}});
}

TEST_F(Drawing, AFrameDrawsWhatHasChangedAndLooksAsIfDrawnWhole) {
    TexturePtr edited = stripes({blue, white});
    SpriteRenderer& moving = place(root, striped({red}), {-4, 0});
    SpriteRenderer& below = place(root, striped({green}, {3, 3}), {4, 0});
    SpriteRenderer& above = place(root, {.texture = edited, .bounds = Rect::around(Vec2(0), {2, 2})}, {4.5f, 0.5f});
    Node& part = root.addChild("part", {0, 2});
    place(part, striped({red, green, blue}, {6, 2})).insideMasks = true;
    Node& mask = part.addChild("mask");
    mask.add<SpriteMask>(striped({white, clear}));
    Rect clip{{-6, -3}, {-1, 3}};
    const Sprite band = striped({blue}, {10, 1});
    root.add<Sketch>([&](Batch& batch) {
        batch.pushClip(clip);
        batch.sprite(band, {.origin = {0, -2}});
        batch.popClip();
    });

    Display& display = Display::current();
    display.drawOffscreen();
    EXPECT_GT(display.drawCalls(), 0);
    display.drawOffscreen();
    EXPECT_EQ(display.drawCalls(), 0) << "a frame in which nothing has changed";

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a move",
         [&] {
             moving.node().position = {-3.5f, 0.25f};
         }},
        {"a tint",
         [&] {
             moving.color = {1, 1, 1, 0.5f};
         }},
        {"edited pixels", [&] { edited->setPixel(10, 3, red); }},
        {"an order", [&] { below.sortingOrder = 1; }},
        {"one gone", [&] { above.node().setActive(false); }},
        {"a mask moved",
         [&] {
             mask.position = {1, 0};
         }},
        {"a clip", [&] { clip.max.x = 2; }},
        {"another window",
         [&] {
             screen::resize({1024, 768});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0) << name;
        EXPECT_GT(display.drawCalls(), 0) << name;
    }
    screen::resize({1334, 750});
}

TEST_F(Drawing, WhatHasNotChangedForAWhileIsCopiedFromAStillLayer) {
    // Of a size that has a draw call to itself.
    const auto square = [](Color color) { return Sprite::of(Texture::create(64, 64, color), 16); };
    std::vector<SpriteRenderer*> squares;
    for (const Color color : {red, green, blue}) squares.push_back(&place(root, square(color)));
    SpriteRenderer& moving = place(root, striped({white}), {1, 0});
    place(root, square(black), {-6, 0}).sortingOrder = 1;

    Display& display = Display::current();
    // Long enough for what stands still to join the layer, and then once more, checked.
    const auto keepMoving = [&] {
        for (int frame = 0; frame < 15; ++frame) {
            moving.node().position.x += 0.01f;
            display.drawOffscreen();
        }
        const int drawCalls = display.drawCalls();
        moving.node().position.x += 0.01f;
        EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0);
        return drawCalls;
    };
    EXPECT_EQ(keepMoving(), 1) << "the moving sprite alone, over a copy of the squares";

    // What lies over something that moves has to be drawn again over it.
    moving.node().position.x = -5;
    display.drawOffscreen();
    EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0);
    moving.node().position.x -= 0.01f;
    display.drawOffscreen();
    EXPECT_EQ(display.drawCalls(), 2) << "the moving sprite and the square over it";

    // Where it lies mostly over nothing still, what little is beneath it is drawn again in place of a copy.
    for (SpriteRenderer* above : {squares[1], squares[2]}) above->node().setActive(false);
    moving.node().position.x = 2.6f;
    EXPECT_EQ(keepMoving(), 2) << "the moving sprite and the edge of the square beneath it, without a copy";

    // But one without smaller copies, drawn at a fraction of its size, reads more than a copy does.
    TexturePtr large = Texture::create(1024, 1024, red);
    large->storage().mipmapped = false;
    squares[0]->sprite = Sprite::of(large, 256);
    EXPECT_EQ(keepMoving(), 1) << "the moving sprite alone, over a copy of the large square";
}

TEST_F(Drawing, WhatAnOpaquePictureCoversIsNeitherDrawnNorCountedAsChanged) {
    SpriteRenderer& below = place(root, striped({red}), {1, 0});
    SpriteRenderer& beside = place(root, striped({green}), {-7, 0});
    place(root, striped({blue, clear}), {3, 2}).sortingOrder = 2;
    SpriteRenderer& cover = place(root, Sprite::of(Texture::create(64, 64, white), 8));
    cover.sortingOrder = 1;

    expectAMoveBeneathToDrawNothing(below);
    expectEachToLookAsIfDrawnWhole({
        {"a move beside it", [&] { beside.node().position.x += 0.5f; }},
        {"one out from under it", [&] { below.node().position.x = 5; }},
        {"one back under it", [&] { below.node().position.x = 0; }},
        {"the cover half seen through", [&] { cover.color.a = 0.5f; }},
        {"the cover whole again", [&] { cover.color.a = 1; }},
        {"the cover turned", [&] { cover.node().rotation = 10; }},
        {"the cover's pixels no longer opaque",
         [&] {
             cover.node().rotation = 0;
             for (int y = 28; y < 32; ++y)
                 for (int x = 28; x < 32; ++x) cover.sprite.texture->setPixel(x, y, clear);
         }},
    });
    expectFrame({{{-0.25f, -0.25f}, red}, {{1, 1}, white}});
}

TEST_F(Drawing, TheOpaqueMiddleOfAPictureCoversAsAWholeOpaquePictureDoes) {
    // A white middle in a clear frame, with pixels as they came from a file.
    TexturePtr edited = Texture::create(64, 64, clear);
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 56; ++x) edited->setPixel(x, y, white);
    const TexturePtr framed = Texture::fromPng(edited->toPng());
    SpriteRenderer& below = place(root, striped({red}, {1, 1}));
    SpriteRenderer& beside = place(root, striped({green}), {-7, 0});
    SpriteRenderer& cover = place(
        root,
        {.texture = framed, .bounds = Rect::around(Vec2(0), {6, 6}), .opaque = {Vec2(8.0f / 64), Vec2(56.0f / 64)}});
    cover.sortingOrder = 1;

    expectAMoveBeneathToDrawNothing(below);
    Display& display = Display::current();
    expectEachToLookAsIfDrawnWhole({
        {"one out under the clear frame", [&] { below.node().position.x = 2.6f; }},
        {"one back under the middle", [&] { below.node().position.x = 0; }},
        {"the cover moving over what stands still",
         [&] {
             for (int frame = 0; frame < 15; ++frame) {
                 cover.node().position.x += 0.01f;
                 beside.node().position.y += 0.01f;
                 display.drawOffscreen();
             }
             cover.node().position.x += 0.01f;
         }},
        {"the middle's pixels edited", [&] { framed->setPixel(30, 30, clear); }},
    });
    expectFrame({{{1.5f, 1.5f}, white}, {{-1.5f, -1.5f}, white}, {{-6.2f, 0.1f}, green}});
}

TEST_F(Drawing, AWindowIsShownAgainOnlyWhenSomethingHasChanged) {
    SpriteRenderer& sprite = place(root, striped({red}));
    Display& display = Display::current();
    EXPECT_TRUE(display.present());
    EXPECT_FALSE(display.present());
    sprite.node().position.x += 0.5f;
    EXPECT_TRUE(display.present());
    EXPECT_FALSE(display.present());
    display.invalidate();
    EXPECT_TRUE(display.present());
}

} // namespace
} // namespace nursery
