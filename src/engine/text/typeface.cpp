/*
 * Measures and draws lines of mixed scripts with SDL_ttf. `runsOf` cuts a line into runs of one
 * font and one script, and both `widthOf` and `draw` go through it, so they see the same runs.
 * Fonts are opened on the first letter that needs them. The size, the font handles and the script
 * set on a handle are shared state, so the script is set again before each use.
 */
#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <cmath>
#include <utility>

#include "engine/base/faults.h"
#include "engine/storage/content.h"
#include "engine/text/utf8.h"

namespace nursery {
namespace {

bool isThai(char32_t letter) {
    return letter >= 0x0e00 && letter <= 0x0e7f;
}

bool isDevanagari(char32_t letter) {
    return letter >= 0x0900 && letter <= 0x097f;
}

/// Spaces, combining accents and joiners belong to the letter before them.
bool clings(char32_t letter) {
    // Cutting them off into another font's run would stop an accent from being placed on its
    // letter.
    return letter == U' ' || (letter >= 0x0300 && letter <= 0x036f) || letter == 0x200c || letter == 0x200d;
}

Coverage inkOf(const SDL_Surface& surface, int margin) {
    Coverage ink(surface.w + 2 * margin, surface.h + 2 * margin);
    for (int y = 0; y < surface.h; ++y) {
        // The blended surface has 32-bit pixels with alpha in the top byte; `pitch` counts bytes,
        // hence the 4.
        const auto* pixels = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) ink.raise(margin + x, margin + y, pixels[x] >> 24);
    }
    return ink;
}

} // namespace

/// One font file, opened when it is first needed.
struct Typeface::Font {
    explicit Font(std::string name) : name(std::move(name)) {}
    Font(const Font&) = delete;
    ~Font() {
        if (handle) TTF_CloseFont(handle);
    }

    TTF_Font* open(int size) {
        // Only the first call tries, so a missing font is recorded once and `size` matters once;
        // `setSize` handles the rest.
        if (std::exchange(tried, true)) return handle;
        handle = TTF_OpenFont((content::folder() / "fonts" / (name + ".ttf")).c_str(), size);
        if (!handle) faults::missing("font", name);
        return handle;
    }

    std::string name;
    TTF_Font* handle = nullptr;
    bool tried = false;
};

Typeface::Typeface(const std::string& preferredFont, int size) : size_(size) {
    TTF_Init();
    fonts_.push_back(std::make_unique<Font>(preferredFont));
    for (const char* name : {"default", "thai", "hindi"})
        if (name != preferredFont) fonts_.push_back(std::make_unique<Font>(name));
}

Typeface::~Typeface() {
    // The fonts must close before SDL_ttf quits; as members they would go only after this body.
    fonts_.clear();
    TTF_Quit();
}

void Typeface::setSize(int size) {
    size_ = size;
    for (const auto& font : fonts_)
        if (font->handle) TTF_SetFontSize(font->handle, size);
}

Typeface::Font* Typeface::fontFor(char32_t letter) {
    // Later fonts are opened only when the earlier ones lack the letter.
    for (const auto& font : fonts_)
        if (font->open(size_) && TTF_GlyphIsProvided32(font->handle, letter)) return font.get();
    return nullptr;
}

std::vector<Typeface::Run> Typeface::runsOf(std::u32string_view line) {
    std::vector<Run> runs;
    const char* script = nullptr;
    for (const char32_t letter : line) {
        if (runs.empty() || !clings(letter)) {
            Font* font = fontFor(letter);
            if (!font) continue;
            const char* own = isThai(letter) ? "Thai" : isDevanagari(letter) ? "Deva" : "Latn";
            // `script` is null only while there are no runs, which is tested first. A Latin word,
            // a space and a Thai word make two runs, the space staying with the Latin.
            if (runs.empty() || runs.back().font != font || std::string_view(own) != script)
                runs.push_back({font, script = own, {}});
        }
        runs.back().text += utf8::encode({&letter, 1});
    }
    return runs;
}

int Typeface::widthOf(std::u32string_view line) {
    int total = 0;
    for (const Run& run : runsOf(line)) {
        int width = 0;
        TTF_SetFontScriptName(run.font->handle, run.script);
        TTF_SizeUTF8(run.font->handle, run.text.c_str(), &width, nullptr);
        total += width;
    }
    return total;
}

void Typeface::draw(std::u32string_view line, int x, int y, float bolder, Coverage& target) {
    for (const Run& run : runsOf(line)) {
        TTF_SetFontScriptName(run.font->handle, run.script);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(run.font->handle, run.text.c_str(), {255, 255, 255, 255});
        if (!surface) continue;
        // The picture grows upward where marks stack above the font's ascent.
        const int top = y - TTF_FontAscent(run.font->handle) - (surface->h - TTF_FontHeight(run.font->handle));
        // The Devanagari font has no bold cut, and looks frail beside the others. Thai loops would fill up.
        const std::string_view script = run.script;
        // Devanagari at size 35 gets 0.5 + 0.5 = 1 pixel, whatever `bolder` says.
        const float thickening = script == "Deva" ? 0.5f + float(size_) / 70 : script == "Thai" ? 0 : bolder;
        const int margin = int(std::ceil(thickening));
        const Coverage letters = inkOf(*surface, margin).spread(thickening);
        // Neighbouring runs may overlap by their margins; `raise` keeps the stronger ink.
        for (int row = 0; row < letters.height; ++row)
            for (int column = 0; column < letters.width; ++column)
                target.raise(x - margin + column, top - margin + row, letters.at(column, row));
        // The unwidened width, as in `widthOf`, so thickening does not shift later runs.
        x += surface->w;
        SDL_FreeSurface(surface);
    }
}

} // namespace nursery
