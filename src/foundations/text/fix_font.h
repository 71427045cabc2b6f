#pragma once

#include <string>

#include "engine/text/text.h"

namespace nursery {

/// A font of the game, and how text has to be written for it.
struct FontResource {
    std::string font;
    /// It has the 8-bit glyph encoding of legacy Hindi fonts in place of Unicode.
    bool isLegacy = false;

    /// The font of a language code.
    static FontResource of(std::string_view language);

    /// Sets a text's font and content.
    void show(Text& text, const std::string& content) const;
};

/// Gives texts the font of the current language.
namespace FixFont {

/// Shows `content`; if that is a term, its translation, which then follows the language.
void GetTranslate(Text& text, const std::string& content);
/// Shows `content`, term or not.
void GetTranslateUI(Text& text, const std::string& content);

} // namespace FixFont

/// Fits the text on its node to the Hindi font.
class HindiFontConvert : public Component {
public:
    /// Does nothing in any other language.
    void ConvertHindi();
};

} // namespace nursery
