/*
 * Checks the conversion of Unicode Devanagari to the Kruti Dev layout and the choice of a font for
 * each language. Legacy fonts draw Hindi from ordinary character codes, so their text has to be
 * converted, while Unicode fonts must get it unchanged.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "engine/text/localisation.h"
#include "foundations/text/fix_font.h"
#include "foundations/text/unicode_to_krutidev.h"

namespace nursery {
namespace {

TEST(Krutidev, ConvertsDevanagari) {
    // The short i sign is spoken after its consonants but typed before them, so क्ति becomes "fDr"
    // with the f in front of the whole cluster. Straight quotes alternate between opening and
    // closing, which is why a lone one after क opens.
    const std::pair<const char*, const char*> cases[] = {
        {"कि", "fd"},      {"क्ति", "fDr"}, {"किकि", "fdfd"}, {"धर्म", "/keZ"}, {"शर्मा", "'kekZ"}, {"क्ष", "{k"},
        {"त्र ज्ञ", "= K"},  {"आ।", "vkA"},  {"०९", "å‹"},     {"'क'", "^d*"},  {"क'", "d^"},      {"\"क\"", "ßdÞ"},
        {"हिंदी", "fganh"}, {"िक", "fd"},   {"्कि", "~fd"},    {"र्क", "j~d"},   {"", ""},
    };
    for (const auto& [unicode, legacy] : cases) EXPECT_EQ(UnicodeToKrutidev::UnicodeToKrutiDev(unicode), legacy);
}

class Fonts : public testing::Test {
protected:
    Fonts() { content::open(content::locate()); }

    World world;
    Text& text = world.persistentRoot().addChild("label").add<Text>();
};

TEST_F(Fonts, EachLanguageGetsItsFontAndOnlyALegacyFontConvertedText) {
    for (const auto& [language, font] : {std::pair{"hi", "hindi"}, {"th", "thai"}, {"vi", "default"}}) {
        localisation::setLanguage(language);
        FixFont::GetTranslate(text, "कि");
        EXPECT_EQ(text.font, font);
        EXPECT_EQ(text.text, "कि");
    }
    // The language is still "vi" here, so it is the isLegacy flag that brings about the
    // conversion.
    FontResource{.font = "hindi", .isLegacy = true}.show(text, "कि");
    EXPECT_EQ(text.text, "fd");
}

} // namespace
} // namespace nursery
