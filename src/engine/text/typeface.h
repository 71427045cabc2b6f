#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/coverage.h"

namespace nursery {

/// The content's fonts at one size, in pixels. Each stretch of a line is shaped in a font that has its script.
class Typeface {
public:
    Typeface(const std::string& preferredFont, int size);
    ~Typeface();

    void setSize(int size);
    int widthOf(std::u32string_view line);
    /// Inks a line that begins at `x`, on the baseline `y`. Latin and Cyrillic strokes grow by `bolder` a side.
    void draw(std::u32string_view line, int x, int y, float bolder, Coverage& target);

private:
    struct Font;
    struct Run {
        Font* font;
        const char* script;
        std::string text;
    };

    Font* fontFor(char32_t letter);
    std::vector<Run> runsOf(std::u32string_view line);

    /// The preferred one first.
    std::vector<std::unique_ptr<Font>> fonts_;
    int size_;
};

} // namespace nursery
