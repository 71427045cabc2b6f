/*
 * Reads an SVG sheet, pulls in the files that it names in include instructions, and returns one
 * body of markup with a description of the sheet's sprite groups. An Assembler serves one sheet:
 * read() parses a file, follows its includes through include(), which calls read() again, then
 * notes ids and references and turns the elements back into text. Ids, references, styles and
 * included bodies gather in the Assembler's fields across that recursion. assemble() can therefore
 * check the references and join the parts only after the outermost read() has returned.
 */
#include "art/sheet.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

namespace nursery::bake {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// A null pointer gives an empty view, so callers can compare names and contents without a check of
// their own. The view owns nothing and lasts only as long as the text behind it.
std::string_view view(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string trimmed(std::string_view text) {
    // Quotes are stripped like blanks, so an include may give its file name bare or in double
    // quotes.
    const size_t first = text.find_first_not_of(" \t\r\n\"");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t\r\n\"") - first + 1));
}

std::string_view valueOf(const xmlAttr* attribute) {
    return attribute && attribute->children ? view(attribute->children->content) : "";
}

// A missing attribute and an empty one both come back as an empty string.
std::string attribute(const xmlNode* node, const char* name) {
    return std::string(valueOf(xmlHasProp(node, BAD_CAST name)));
}

[[noreturn]] void fail(const xmlNode* node, const std::string& reason) {
    throw std::runtime_error(fmt::format("line {}: {}", xmlGetLineNo(node), reason));
}

Document parse(const std::string& text) {
    std::string firstError;
    // Keeps the first error and drops later ones and warnings. The handler points to the local
    // firstError, so it has to be taken off again before this function returns or throws.
    xmlSetStructuredErrorFunc(&firstError, [](void* target, auto* error) {
        auto& message = *static_cast<std::string*>(target);
        if (message.empty() && error->level >= XML_ERR_ERROR) {
            message = fmt::format("line {}: {}", error->line, trimmed(error->message));
        }
    });
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET),
                      xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Comes before the look at the document, as libxml2 can report an error and still return a
    // tree.
    if (!firstError.empty()) throw std::runtime_error(firstError);
    if (!document || view(xmlDocGetRootElement(document.get())->name) != "svg") {
        throw std::runtime_error("this is not an SVG document");
    }
    return document;
}

std::string markup(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return std::string(view(xmlBufferContent(buffer.get())));
}

/// The numbers of an attribute, which must be `count` of them or none.
std::vector<double> numbers(const xmlNode* node, const char* name, size_t count) {
    // Commas become blanks, so "0,0 64,64" gives four numbers. Reading stops at the first thing
    // that is not a number, and "64 wide" is refused because the end of the text was not reached.
    // A missing attribute gives an empty vector.
    std::string text = attribute(node, name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> values;
    for (double value = 0; in >> value;) values.push_back(value);
    if (!text.empty() && (!in.eof() || values.size() != count))
        fail(node, fmt::format("{} needs {} number(s)", name, count));
    return values;
}

SpriteSource describe(const xmlNode* group, const xmlNode* root) {
    SpriteSource sprite{.id = attribute(group, "id"), .ownPage = attribute(group, "data-page") == "own"};
    // The group comes second, so its data-scale replaces the root's; with neither, the default in
    // SpriteSource stays.
    for (const xmlNode* node : {root, group}) {
        for (const double scale : numbers(node, "data-scale", 1)) sprite.scale = scale;
    }
    if (sprite.scale <= 0) fail(group, "data-scale must be above 0");
    if (const auto box = numbers(group, "data-box", 4); !box.empty()) {
        if (box[2] <= 0 || box[3] <= 0) fail(group, "data-box needs a width and a height above 0");
        sprite.box = Box{box[0], box[1], box[2], box[3]};
    }
    return sprite;
}

/// Drops the leading translation, which only lays the sheet out for viewing.
void moveToOrigin(xmlNode* group) {
    const std::string transform = trimmed(attribute(group, "transform"));
    if (!transform.starts_with("translate")) return;
    // Skips the closing bracket and the separators behind it: "translate(40,10) scale(2)" becomes
    // "scale(2)". When nothing follows, the attribute goes altogether.
    const size_t rest = transform.find_first_not_of(") ,", transform.find(')'));
    if (rest == transform.npos) {
        xmlUnsetProp(group, BAD_CAST "transform");
    } else {
        xmlSetProp(group, BAD_CAST "transform", BAD_CAST transform.c_str() + rest);
    }
}

/// Joins a sheet and the files it includes into one document.
class Assembler {
public:
    explicit Assembler(fs::path assets) : assets_(std::move(assets)) {}

    Sheet assemble(const fs::path& file) {
        // The sheet counts as seen from the start, so a file that includes it back adds nothing.
        seen_.insert(fs::weakly_canonical(file));
        Sheet sheet = read(file);
        // A reference may point to an id in another file, in either direction, so this has to wait
        // until all of them are read.
        for (const auto& [id, line] : references_) {
            if (!ids_.contains(id))
                throw std::runtime_error(fmt::format("line {}: nothing has the id \"{}\"", line, id));
        }
        const fs::path style = assets_ / "style.css";
        // Of two styles the later one wins, and of two ids the earlier one: both times the sheet's own.
        sheet.body = fmt::format("<style><![CDATA[{}]]></style>{}{}<defs>{}</defs>",
                                 fs::exists(style) ? readFile(style) : "", styles_, sheet.body, included_);
        return sheet;
    }

private:
    Sheet read(const fs::path& file) {
        const Document document = parse(readFile(file));
        xmlNode* root = xmlDocGetRootElement(document.get());
        // Includes are followed before this file's own style elements join styles_, which puts its
        // own rules after those of its includes. Instructions count beside the root element or
        // directly inside it, not deeper.
        for (const xmlNode* list : {document->children, root->children}) {
            for (const xmlNode* node = list; node; node = node->next) {
                if (node->type == XML_PI_NODE && view(node->name) == "include") include(node);
            }
        }
        // Each file has its own set: an id given twice in one file is an error, while the same id
        // in two files is allowed.
        std::set<std::string> ids;
        noteIds(root, ids);
        ids_.merge(ids);

        Sheet sheet;
        for (xmlAttr* own = root->properties; own; own = own->next) {
            static const std::set<std::string_view> kReplaced = {"width", "height", "viewBox", "preserveAspectRatio"};
            if (!kReplaced.contains(view(own->name))) sheet.rootAttributes += markup(reinterpret_cast<xmlNode*>(own));
        }
        // Visits elements only, so top-level text, comments and instructions do not reach the
        // body. moveToOrigin has to run before markup, which writes the node as it then stands.
        for (xmlNode* node = xmlFirstElementChild(root); node; node = xmlNextElementSibling(node)) {
            if (view(node->name) == "g" && !attribute(node, "id").empty()) {
                sheet.sprites.push_back(describe(node, root));
                moveToOrigin(node);
            }
            (view(node->name) == "style" ? styles_ : sheet.body) += markup(node);
        }
        return sheet;
    }

    void include(const xmlNode* instruction) {
        const std::string name = trimmed(view(instruction->content));
        // The name is resolved against the assets folder, not the including file's. It is marked
        // before the file is read, so a repeated include, or a circle of them, ends here without
        // an error.
        if (!seen_.insert(fs::weakly_canonical(assets_ / name)).second) return;
        try {
            const Sheet part = read(assets_ / name);
            // Only the body is used; the part's sprites and root attributes are dropped. Files
            // that the part itself includes have already added theirs.
            included_ += part.body;
        } catch (const std::exception& error) {
            fail(instruction, fmt::format("in {}: {}", name, error.what()));
        }
    }

    /// The renderer silently draws nothing for a mistyped reference, so they are checked here.
    void noteIds(xmlNode* node, std::set<std::string>& ids) {
        for (const xmlAttr* own = node->properties; own; own = own->next) {
            const std::string_view value = valueOf(own);
            if (view(own->name) == "id") {
                if (!ids.emplace(value).second) fail(node, fmt::format("the id \"{}\" is used twice", value));
            } else if (view(own->name) == "href") {
                // The name is compared without its namespace prefix, so xlink:href comes here too.
                if (!value.starts_with('#')) fail(node, "href must start with #; use <?include FILE?> for other files");
                references_.emplace_back(value.substr(1), xmlGetLineNo(node));
            } else if (const size_t url = value.find("url(#"); url != value.npos) {
                // In "url(#sky)" the match is at 0 and the bracket at 8, so 8 - 0 - 5 = 3
                // characters are taken from position 5: "sky".
                references_.emplace_back(value.substr(url + 5, value.find(')', url) - url - 5), xmlGetLineNo(node));
            }
        }
        for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child))
            noteIds(child, ids);
    }

    fs::path assets_;
    std::set<fs::path> seen_;
    std::set<std::string> ids_;
    std::vector<std::pair<std::string, long>> references_;
    std::string styles_, included_;
};

} // namespace

Sheet loadSheet(const fs::path& file, const fs::path& assets) {
    return Assembler(assets).assemble(file);
}

} // namespace nursery::bake
