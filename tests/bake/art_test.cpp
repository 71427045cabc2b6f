/*
 * Bakes small SVG pictures and checks the resulting sprite entries and PNG pages down to single
 * pixels. A test writes its sources, calls bakeAndOpen and then builds a Baked for a path, which
 * looks the entry up in the opened content and reads its page into memory. The content must
 * therefore be open before a Baked is made. Corners, sizes and shapes are compared in page pixels,
 * while at() takes design units measured from the pivot. The icon test goes round the content and
 * runs the bake program directly.
 */
#include <fmt/core.h>
#include <png.h>

#include "bake_fixture.h"

namespace nursery {
namespace {

/// A baked sprite with the pixels of its page.
struct Baked {
    content::SpriteEntry entry;
    std::vector<uint32_t> pixels;

    // The path must name a sprite in the opened content, because the lookup is dereferenced
    // unchecked. The entry is a copy, so a Baked outlives a later reopening. The checks are EXPECT
    // because a fatal assertion returns, which a constructor does not allow.
    explicit Baked(const std::string& path) : entry(*content::findSprite(path)) {
        png_image image{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_file(&image, entry.page.c_str()));
        EXPECT_EQ(Vec2(image.width, image.height), entry.pageSize);
        // Bytes in the order B, G, R, A read as 0xAARRGGBB in a little-endian word, which is how
        // the tests write their colours. It must be set before the read is finished.
        image.format = PNG_FORMAT_BGRA;
        pixels.resize(size_t{image.width} * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    }

    /// The ARGB colour at a point in design pixels from the pivot.
    uint32_t at(float x, float y) const {
        // The pivot is relative to the sprite's corner and already in pixels, so just the design
        // offset is scaled. With pivot 301 and scale 1.5, x = -199.9 gives 1.15, column 1 of the
        // sprite.
        const Vec2 pixel = glm::floor(entry.corner + entry.pivot + Vec2(x, y) * entry.scale);
        // The page is one row-major array, and at() throws if the point lies past its end. A point
        // outside the sprite but within the page reads whatever is there.
        return pixels.at(static_cast<size_t>(pixel.y) * static_cast<size_t>(entry.pageSize.x) +
                         static_cast<size_t>(pixel.x));
    }
};

TEST_F(Bake, SpriteIsTrimmedAroundItsOwnOrigin) {
    write("style.css", ".red { fill: #f00 }");
    write("other/g.defs.svg", svg("<linearGradient id='blue'><stop stop-color='#00f'/></linearGradient>"));
    write("toys/s.svg", svg(R"svg(<?include other/g.defs.svg?>
        <g id="Toys/a b.1" transform="translate(500 300)">
          <rect class="red" x="-200" y="-20" width="200" height="60"/>
          <g opacity=".5"><rect x="0" y="-20" width="20" height="60" fill="url(#blue)"/></g>
        </g>
        <g id="half" transform="translate(9, 9) scale(.5)"><use href="#Toys/a b.1"/></g>
        <g id="boxed" data-box="-10 -20 40 30" data-scale="2"><rect width="99" height="99" fill="#0f0"/></g>)svg"));
    bakeAndOpen();

    const Baked toy("Toys/a b.1");
    // The rectangles span x from -200 to 20 and y from -20 to 40. At a scale of 1.5 that is 330 by
    // 90, and a margin of one pixel on each side adds 2. The pivot is the group's own origin, 200
    // * 1.5 + 1 = 301 pixels in, so the group's translate has no effect.
    EXPECT_EQ(toy.entry.size, Vec2(330 + 2, 90 + 2));
    EXPECT_EQ(toy.entry.pivot, Vec2(300 + 1, 30 + 1));
    EXPECT_EQ(toy.at(-199.9F, -19.9F), 0xffff0000);
    // -200.3 * 1.5 + 301 = 0.55 falls in column 0, the margin. Its colour matters although its
    // alpha is 0, since smooth scaling of straight alpha mixes the colours of neighbouring pixels.
    EXPECT_EQ(toy.at(-200.3F, 0), 0x00ff0000) << "clear, with the colour bled into it";
    // 39.9 * 1.5 + 31 = 90.85 is row 90, the last one before the margin. Blue stays at ff under
    // half opacity; premultiplied it would be 80 as well.
    EXPECT_EQ(toy.at(10, 39.9F), 0x800000ff) << "straight alpha";
    EXPECT_EQ(Baked("half").entry.size, Vec2(165 + 2, 45 + 2));

    const Baked boxed("boxed");
    // The data-box replaces the measured bounds: 40 by 30 at scale 2 is 80 by 60, with no margin
    // added. The 99 unit rectangle is cut off at the box.
    EXPECT_EQ(boxed.entry.size, Vec2(80, 60));
    EXPECT_EQ(boxed.entry.pivot, Vec2(20, 40));
    EXPECT_EQ(boxed.at(-5, -5), 0);
    // 30.2 * 2 + 20 = 80.4 is column 80, the first one past the sprite's columns 0 to 79.
    EXPECT_EQ(boxed.at(30.2F, 5), 0xff00ff00) << "the edge is repeated beyond the box";
}

TEST_F(Bake, PagesAreTightAndSpritesDoNotOverlap) {
    constexpr int kTiles = 30;
    std::string body = "<g id='room' data-box='0 0 1626 1000'><rect width='1626' height='1000'/></g>";
    // The products wrap round, so sizes look irregular but repeat on each run: tile 1 is 104 by
    // 46, tile 2 is 48 by 52. Widths stay within 30 to 159 and heights within 40 to 139.
    const auto sizeOf = [](int i) { return Vec2(30 + i * 74 % 130, 40 + i * 106 % 100); };
    for (int i = 0; i < kTiles; ++i) {
        body += fmt::format("<g id='{0}'><rect width='{1}' height='{2}' fill='rgb(0,0,{0})'/></g>", i, sizeOf(i).x,
                            sizeOf(i).y);
    }
    write("s.svg", svg(body));
    bakeAndOpen();

    // 1626 * 1.5 = 2439, so the page is exactly as large as the sprite. The coarse one is at scale
    // 1, and a small tile has none.
    EXPECT_EQ(content::findSprite("room")->pageSize, Vec2(2439, 1500));
    EXPECT_EQ(content::findCoarseSprite("room")->pageSize, Vec2(1626, 1000));
    EXPECT_FALSE(content::findCoarseSprite("0"));
    std::map<std::filesystem::path, Vec2> pages;
    float used = 0, total = 0;
    for (int i = 0; i < kTiles; ++i) {
        const Baked tile(std::to_string(i));
        // Each tile is filled with its own number as blue, so a neighbour lying over any of its
        // four corners would show up as a different value.
        for (const float x : {0.1F, sizeOf(i).x - 0.1F}) {
            for (const float y : {0.1F, sizeOf(i).y - 0.1F}) EXPECT_EQ(tile.at(x, y), 0xff000000 + i);
        }
        // Tiles share pages, and keying by file counts each page once in the total.
        pages[tile.entry.page] = tile.entry.pageSize;
        used += tile.entry.size.x * tile.entry.size.y;
    }
    for (const auto& [file, size] : pages) {
        EXPECT_LE(size.x * size.y, 600 * 600);
        total += size.x * size.y;
    }
    EXPECT_LT(pages.size(), kTiles / 3);
    EXPECT_GT(used / total, 0.7F);
}

TEST_F(Bake, AnOpaqueMiddleLiesWellInsideWhatIsOpaque) {
    write("s.svg", svg(R"svg(<g id="card"><rect width="200" height="100" fill="#fff"/></g>
        <g id="disc"><circle r="80" fill="#f0f"/></g>
        <g id="glass"><rect width="200" height="100" fill="#fff" opacity=".9"/></g>
        <g id="dot"><rect width="12" height="12" fill="#fff"/></g>)svg"));
    bakeAndOpen();
    const auto areaOf = [](const Rect& rect) { return rect.size().x * rect.size().y; };

    for (const char* path : {"card", "disc"}) {
        const Baked picture(path);
        const Rect middle = picture.entry.opaque;
        // Fatal, because the loops below prove nothing about a rectangle that has no area.
        ASSERT_GT(areaOf(middle), 0) << path;
        // Every pixel that a read of the middle may blend is opaque.
        const int inset = 8;
        for (int y = int(middle.min.y) - inset; y < int(middle.max.y) + inset; ++y) {
            for (int x = int(middle.min.x) - inset; x < int(middle.max.x) + inset; ++x) {
                const Vec2 pixel = picture.entry.corner + Vec2(x, y);
                ASSERT_EQ(picture.pixels.at(size_t(pixel.y) * size_t(picture.entry.pageSize.x) + size_t(pixel.x)) >> 24,
                          255u)
                    << path << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_GE(Baked("card").entry.opaque.size().x, 200 - 2 * 9) << "the whole middle of a rectangle";
    // The largest square in a circle covers half of the circle's bounding square, so 0.3 leaves
    // room for the inset.
    EXPECT_GT(areaOf(Baked("disc").entry.opaque), 0.3f * 160 * 160) << "the largest upright rectangle in a disc";
    EXPECT_FALSE(areaOf(Baked("glass").entry.opaque) > 0) << "translucent";
    EXPECT_FALSE(areaOf(Baked("dot").entry.opaque) > 0) << "too small to spare anything";
}

TEST_F(Bake, AShapeHoldsEveryPixelWithinReachOfWhatShows) {
    write("s.svg", svg(R"svg(<g id="ring"><circle r="90" fill="none" stroke="#f0f" stroke-width="14"/></g>
        <g id="ell"><rect width="40" height="200" fill="#fff"/><rect y="160" width="200" height="40" fill="#fff"/></g>
        <g id="card"><rect width="200" height="100" fill="#fff"/></g>)svg"));
    bakeAndOpen();
    // Bands are half-open in both directions: top and left belong to the shape, bottom and right
    // do not.
    const auto inside = [](const std::vector<content::Band>& bands, int x, int y) {
        return std::any_of(bands.begin(), bands.end(), [&](const content::Band& band) {
            return y >= band.top && y < band.bottom && std::any_of(band.runs.begin(), band.runs.end(), [&](auto run) {
                       return x >= run.first && x < run.second;
                   });
        });
    };
    for (const char* path : {"ring", "ell"}) {
        const Baked picture(path);
        const Vec2 size = picture.entry.size;
        // The two shapes promise different reaches: 8 pixels around what shows for shape, and 2
        // for fullSizeShape.
        for (const auto& [bands, reach] : {std::pair{picture.entry.shape, 8}, {picture.entry.fullSizeShape, 2}}) {
            ASSERT_FALSE(bands.empty()) << path;
            double area = 0;
            for (const content::Band& band : bands)
                for (const auto& [left, right] : band.runs) area += double(right - left) * (band.bottom - band.top);
            // Without this bound a shape covering the whole sprite would pass the check below. The
            // ell, for example, fills 14400 of its 40000 square units, or 0.36.
            EXPECT_LT(area, 0.8 * size.x * size.y) << path << " spares its clear middle";
            for (int y = 0; y < int(size.y); ++y) {
                for (int x = 0; x < int(size.x); ++x) {
                    const Vec2 pixel = picture.entry.corner + Vec2(x, y);
                    if (picture.pixels.at(size_t(pixel.y) * size_t(picture.entry.pageSize.x) + size_t(pixel.x)) >> 24 ==
                        0)
                        continue;
                    for (int dy = -reach; dy <= reach; ++dy) {
                        for (int dx = -reach; dx <= reach; ++dx) {
                            // The reach is cut off at the sprite's edge, as the shape need not
                            // cover what lies outside.
                            if (x + dx < 0 || y + dy < 0 || x + dx >= size.x || y + dy >= size.y) continue;
                            ASSERT_TRUE(inside(bands, x + dx, y + dy))
                                << path << " at " << x + dx << ", " << y + dy << ", within " << reach;
                        }
                    }
                }
            }
        }
    }
    // An empty shape means that no part is left out, not that nothing is drawn.
    EXPECT_TRUE(Baked("card").entry.shape.empty()) << "nothing to spare";
    EXPECT_TRUE(Baked("card").entry.fullSizeShape.empty());
}

TEST_F(Bake, IconIsTheWholePictureInItsSquare) {
    write(
        "icon.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="5" height="10" fill="#f00"/></svg>)");
    // The bake program is expected beside the running test program, whatever the working directory
    // is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bake");
    const std::filesystem::path icon = root / "icon.png";
    const auto bakeIcon = [&](const std::string& source, const std::string& size) {
        return run(fmt::format("'{}' --icon '{}' {} '{}'", program.string(), (root / "assets" / source).string(), size,
                               icon.string()));
    };
    ASSERT_TRUE(bakeIcon("icon.svg", "48").ok);

    png_image image{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_file(&image, icon.c_str()));
    EXPECT_EQ(image.width, 48U);
    EXPECT_EQ(image.height, 48U);
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(48 * 48);
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    // The rectangle fills 5 of 10 units, so columns 0 to 23 of 48 are red. Column 2 lies in that
    // half and column 45 in the clear one, where just the alpha counts.
    EXPECT_EQ(pixels[24 * 48 + 2], 0xffff0000);
    EXPECT_EQ(pixels[24 * 48 + 45] >> 24, 0U);

    EXPECT_FALSE(bakeIcon("icon.svg", "0").ok);
    EXPECT_THAT(bakeIcon("absent.svg", "48").text, testing::HasSubstr("absent.svg"));
}

} // namespace
} // namespace nursery
