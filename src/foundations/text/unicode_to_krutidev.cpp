/*
 * Turns Devanagari into legacy glyph codes in stages, each working on the result of the one
 * before. Quotes are paired on the UTF-8 bytes, and the text is then decoded to one element per
 * code point. After that the letters are put into the font's writing order and mapped through the
 * table, entry by entry.
 */
#include "foundations/text/unicode_to_krutidev.h"

#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "foundations/text/krutidev_table.h"

namespace nursery::UnicodeToKrutidev {
namespace {

using Letters = std::u32string;
constexpr auto none = Letters::npos;

constexpr char32_t shortI = U'\u093f', halant = U'\u094d', nukta = U'\u093c';
constexpr std::u32string_view reph = U"\u0930\u094d";
constexpr std::u32string_view marks =
    U"\u093e\u093f\u0940\u0941\u0942\u0943\u0947\u0948\u094b\u094c\u0902:\u0901\u0945";

/// Tells whether there was anything to replace.
bool replaceAll(Letters& text, std::u32string_view find, std::u32string_view replace) {
    std::size_t at = text.find(find);
    const bool found = at != none;
    for (; at != none; at = text.find(find, at + replace.size())) text.replace(at, find.size(), replace);
    return found;
}

// Takes quotes two at a time, so 'a' 'b' becomes ^a* ^b*. An unpaired last quote becomes an
// opening one, and the search for its partner logs an error. Neither replacement may contain the
// quote, or the loop would not end.
std::string pairQuotes(std::string text, std::string_view quote, std::string_view opening, std::string_view closing) {
    while (text.find(quote) != none)
        text = ReplaceFirstOccurrence(ReplaceFirstOccurrence(text, quote, opening), quote, closing);
    return text;
}

// Runs before the short i is moved: with a separate nukta, the "f" would land between the letter
// and its nukta. The two lists are matched by index.
void composeNuktas(Letters& text) {
    constexpr std::u32string_view plain = U"\u0915\u0916\u0917\u091c\u0921\u0922\u0928\u092b\u092f\u0930";
    constexpr std::u32string_view composed = U"\u0958\u0959\u095a\u095b\u095c\u095d\u0929\u095e\u095f\u0931";
    for (std::size_t i = 0; i < plain.size(); ++i) replaceAll(text, Letters{plain[i], nukta}, composed.substr(i, 1));
}

/// The legacy font writes the short i, as "f", before its consonant or conjunct.
void moveShortIs(Letters& text) {
    // A leading short i has no consonant to swap with, and stepping back from index 0 would wrap
    // around.
    if (text.starts_with(shortI)) text[0] = U'f';
    for (std::size_t at = text.find(shortI); at != none; at = text.find(shortI, at + 1)) {
        const char32_t consonant = text[--at];
        replaceAll(text, Letters{consonant, shortI}, Letters{U'f', consonant});
        // Passes one half consonant per turn: स्ति is स्fत by now and becomes fस्त. The length
        // does not change, so `at` stays on the "f".
        while (at >= 2 && text[at - 1] == halant) {
            at -= 2;
            replaceAll(text, Letters{text[at], halant, U'f'}, Letters{U'f', text[at], halant});
        }
    }
}

/// It writes the reph, as "Z", after its syllable.
void moveRephs(Letters& text) {
    text += U"  ";
    for (std::size_t at = text.find(reph); at != none && at > 0; at = text.find(reph)) {
        const std::size_t from = at + reph.size();
        // For धर्मी the syllable is मी, which gives धमीZ.
        const Letters syllable = text.substr(from, text.find_first_not_of(marks, from + 1) - from);
        replaceAll(text, Letters(reph) + syllable, syllable + U'Z');
    }
    text.resize(text.size() - 2);
}

} // namespace

std::string ReplaceFirstOccurrence(std::string source, std::string_view find, std::string_view replace) {
    if (const std::size_t at = source.find(find); at != none) return source.replace(at, find.size(), replace);
    logger::error("{} {}", find, source);
    return source;
}

// The moves look for Unicode letters, so they come before the table. A table entry is repeated
// until a pass finds nothing, since a replacement can join its neighbours into the same sequence
// again; the limit of 500 ends an entry that reproduces itself.
std::string UnicodeToKrutiDev(std::string_view text) {
    Letters letters = utf8::decode(pairQuotes(pairQuotes(std::string(text), "'", "^", "*"), "\"", "ß", "Þ"));
    composeNuktas(letters);
    moveShortIs(letters);
    moveRephs(letters);
    for (const auto& [unicode, legacy] : krutidevTable)
        for (int round = 0; round < 500; ++round)
            if (!replaceAll(letters, unicode, legacy)) break;
    return utf8::encode(letters);
}

} // namespace nursery::UnicodeToKrutidev
