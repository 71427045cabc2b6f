/*
 * Turns a text into a white texture whose alpha is the ink. Lines are broken at a trial font size,
 * which shrinks until the block fits; then each line is inked into a `Coverage` and copied out.
 * Measuring and drawing share one `Typeface`, which must still be at the size of the chosen block:
 * `fitBlock` ensures this by returning straight after the last trial.
 */
#include "engine/text/text_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace nursery {
namespace {

// Shares of the font size.
constexpr float lineHeight = 1.3f;
constexpr float baseline = 1.0f;
/// Room around the block for marks that stack above and below the lines.
constexpr float overhang = 0.3f;

constexpr int smallestSize = 8;
constexpr int largestTexture = 4096;

/// A text broken into lines at one font size, in texture pixels.
struct Block {
    std::vector<std::u32string> lines;
    int fontSize;
    Vec2 size{0};
};

Block breakIntoLines(std::u32string_view text, Typeface& typeface, int fontSize, float width) {
    typeface.setSize(fontSize);
    Block block{{U""}, fontSize};
    bool lineIsNew = true;
    // With `<=` an empty text, or one ending in a separator, still yields a last empty word; after
    // it `from` is past the end.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(U" \n", from), text.size());
        const std::u32string word(text.substr(from, end - from));
        const std::u32string longer = lineIsNew ? word : block.lines.back() + U' ' + word;
        // The first word of a line is taken unmeasured, so one wider than the room stands alone
        // and is not broken.
        if (!lineIsNew && width > 0 && float(typeface.widthOf(longer)) > width)
            block.lines.push_back(word);
        else
            block.lines.back() = longer;
        lineIsNew = end < text.size() && text[end] == U'\n';
        if (lineIsNew) block.lines.emplace_back();
        from = end + 1;
    }
    for (const auto& line : block.lines) block.size.x = std::max(block.size.x, float(typeface.widthOf(line)));
    block.size.y = std::round(float(block.lines.size() * fontSize) * lineHeight);
    return block;
}

Block fitBlock(const TextPicture::Order& order, Typeface& typeface) {
    const std::u32string text = utf8::decode(order.text);
    const Vec2 room = order.room * order.density;
    // Integer division makes each step smaller, as 36, 33, 30, and 9 goes to 8, where the search
    // ends even if the block does not fit.
    for (int size = std::max(smallestSize, int(std::lround(order.fontSize * order.density)));; size = size * 15 / 16) {
        Block block = breakIntoLines(text, typeface, size, room.x);
        const bool fits = (room.x <= 0 || block.size.x <= room.x) && (room.y <= 0 || block.size.y <= room.y);
        if (fits || !order.shrinkToFit || size <= smallestSize) return block;
    }
}

TexturePtr paint(const Coverage& letters) {
    TexturePtr texture = Texture::create(letters.width, letters.height);
    auto out = texture->editPixels().begin();
    // Ink rows count from the top, but the texture is filled from the bottom row.
    for (int y = letters.height - 1; y >= 0; --y) {
        for (int x = 0; x < letters.width; ++x) {
            out = std::fill_n(out, 3, 255);
            *out++ = letters.at(x, y);
        }
    }
    return texture;
}

} // namespace

TextPicture::TextPicture(Order wanted) : order(std::move(wanted)) {
    Typeface typeface(order.font, smallestSize);
    const Block block = fitBlock(order, typeface);
    const auto fontSize = float(block.fontSize);
    // Letters that have shrunk to fit are thickened less, or they would run together.
    const float thickening = order.thickening * fontSize / order.fontSize;
    const int margin = int(std::ceil(fontSize * overhang + thickening));
    // Beyond the largest texture the ink is cut off, as `raise` ignores it.
    Coverage letters(std::min(int(block.size.x) + 2 * margin, largestTexture),
                     std::min(int(block.size.y) + 2 * margin, largestTexture));
    // At size 40 the baselines lie 40, 92 and 144 below the block's top.
    float y = fontSize * baseline;
    for (const auto& line : block.lines) {
        const float x = (block.size.x - float(typeface.widthOf(line))) * order.lineAlignment;
        typeface.draw(line, margin + int(x), margin + int(y), thickening, letters);
        y += fontSize * lineHeight;
    }
    texture = paint(letters);
    size = block.size / order.density;
}

} // namespace nursery
