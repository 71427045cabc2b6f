/*
 * Chooses a font by language and shows text in it, converted first if the font has the legacy
 * encoding. `GetTranslate` also ties the text to a term or releases it from one.
 */
#include "foundations/text/fix_font.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/storage/content.h"
#include "engine/text/localisation.h"
#include "foundations/text/unicode_to_krutidev.h"

namespace nursery {

FontResource FontResource::of(std::string_view language) {
    // Codes other than "hi" and "th" share the default record. A record without an encoding counts
    // as Unicode.
    const Json& record = content::record(language == "hi"   ? "Fonts/Hindi"
                                         : language == "th" ? "Fonts/Thai"
                                                            : "Fonts/Default");
    return {record.value("font", "default"), record.value("encoding", "unicode") == "krutidev"};
}

void FontResource::show(Text& text, const std::string& content) const {
    text.font = font;
    text.text = isLegacy ? UnicodeToKrutidev::UnicodeToKrutiDev(content) : content;
}

void FixFont::GetTranslate(Text& text, const std::string& content) {
    GetTranslateUI(text, content);
    Node& node = text.node();
    auto* localised = node.get<LocalisedText>();
    if (localisation::isTerm(content)) {
        logger::error("{}", content);
        (localised ? *localised : node.add<LocalisedText>()).setTerm(content);
    } else if (localised) {
        // The text may still hold a term from an earlier call, whose translation could later
        // replace this plain content.
        localised->setTerm({});
    }
}

void FixFont::GetTranslateUI(Text& text, const std::string& content) {
    FontResource::of(localisation::language()).show(text, content);
}

void HindiFontConvert::ConvertHindi() {
    if (localisation::language() != "hi") return;
    Text& text = node().require<Text>();
    // Reads the text that it overwrites, so the text must still be Unicode when this is called.
    FontResource::of("hi").show(text, text.text);
}

} // namespace nursery
