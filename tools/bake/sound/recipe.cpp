/*
 * Splits sound recipes line by line into tokens and sorts these into the words and options of a
 * clip's settings and layers. The start of a line decides whether it sets the folder, adds layers
 * to the latest clip or begins a new clip, and an error on the way is thrown again with the line's
 * number. Readers then take options out of the Terms, so checkAllRead belongs after the last read,
 * and essenceOf before the first.
 */
#include "sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace nursery::bake {
namespace {

/// A word, an option, or one of the marks ':' and '+'.
struct Token {
    std::string name, value;
    char mark = 0;
};

// The line `pop gain=2: tick` gives the word pop, the option gain=2, the mark ':' and the word
// tick. A colon ends a word without a space, while '+' and '#' count only where a token would
// begin, so a+b stays one word.
std::vector<Token> tokenise(const std::string& line) {
    std::vector<Token> tokens;
    for (size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != line.npos && line[at] != '#';) {
        Token& token = tokens.emplace_back();
        if (line[at] == ':' || line[at] == '+') {
            token.mark = line[at++];
            continue;
        }
        for (; at < line.size() && !std::isspace(static_cast<unsigned char>(line[at])) && line[at] != ':'; ++at) {
            if (line[at] == '"') {
                const size_t end = line.find('"', at + 1);
                if (end == line.npos) throw std::runtime_error("a quotation mark is not closed");
                token.value += line.substr(at + 1, end - at - 1);
                // Stops on the closing mark, which the loop then steps over. Quoted text joins
                // what touches it: a"b c"d is the one word ab cd.
                at = end;
            } else if (line[at] == '=' && token.name.empty()) {
                // What was read so far becomes the name and the value starts empty. A later '='
                // belongs to the value, so x=a=b gives x the value a=b.
                std::swap(token.name, token.value);
            } else {
                token.value += line[at];
            }
        }
    }
    return tokens;
}

void add(Terms& terms, const Token& token) {
    if (token.name.empty()) {
        terms.words.push_back(token.value);
    } else if (!terms.options.emplace(token.name, token.value).second) {
        throw std::runtime_error(token.name + " is given twice");
    }
}

// A layer is created when its first word or option comes, so a stray '+' at either end leaves no
// empty layer.
void addLayers(Recipe& recipe, const std::vector<Token>& tokens) {
    bool startsLayer = true;
    for (const Token& token : tokens) {
        if (token.mark == ':') throw std::runtime_error("a second colon; put the text in quotation marks");
        if (!token.mark) add(startsLayer ? recipe.layers.emplace_back() : recipe.layers.back(), token);
        startsLayer = token.mark == '+';
    }
}

Recipe parseHead(const std::vector<Token>& tokens, const std::string& folder) {
    const auto colon = std::ranges::find(tokens, ':', &Token::mark);
    Recipe recipe;
    for (auto token = tokens.begin(); token != colon; ++token) add(recipe.settings, *token);
    // A '+' beside the name was added as an empty second word, so it is refused here too. Past
    // this check, colon + 1 is a valid position.
    if (colon == tokens.end() || recipe.settings.words.size() != 1)
        throw std::runtime_error("expected NAME [OPTIONS]: LAYERS");
    recipe.path = (folder.empty() ? "" : folder + "/") + recipe.settings.words.front();
    addLayers(recipe, {colon + 1, tokens.end()});
    return recipe;
}

} // namespace

// The default is returned without a range check. A given value must be a number to its last
// character, so 3x is refused.
double Terms::number(const std::string& name, double otherwise, double least, double most) {
    if (!options.contains(name)) return otherwise;
    std::istringstream in(text(name));
    double value = 0;
    if (!(in >> value) || !in.eof() || value < least || value > most) {
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}", name, least, most));
    }
    return value;
}

std::string Terms::text(const std::string& name, const std::string& otherwise) {
    const auto option = options.extract(name);
    return option ? option.mapped() : otherwise;
}

// Needs at least one word when an option is left, since the message quotes the first.
void Terms::checkAllRead() const {
    if (!options.empty())
        throw std::runtime_error(fmt::format("{} has no option \"{}\"", words.front(), options.begin()->first));
}

std::vector<Recipe> parseRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    std::string folder;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            const std::vector<Token> tokens = tokenise(line);
            if (tokens.empty()) continue;
            // The folder is cut from the raw line and holds until the next bracket; [] clears it.
            if (line.starts_with('[')) {
                if (line.find(']') == line.npos) throw std::runtime_error("the bracket is not closed");
                folder = line.substr(1, line.find(']') - 1);
            } else if (line.starts_with(' ') || line.starts_with('\t')) {
                if (recipes.empty()) throw std::runtime_error("an indented line must follow a clip");
                addLayers(recipes.back(), tokens);
            } else {
                recipes.emplace_back(parseHead(tokens, folder)).line = number;
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return recipes;
}

// Options come sorted by name, so their written order does not matter, while that of words and
// layers does. The line number is left out, so moving a clip keeps its essence. Tokens hold no
// quotation marks, which makes one a clear end for each.
std::string essenceOf(const Recipe& recipe) {
    std::string essence = recipe.path;
    const auto append = [&](const Terms& terms) {
        essence += '\n';
        for (const std::string& word : terms.words) essence += word + '"';
        for (const auto& [name, value] : terms.options) essence += name + '=' + value + '"';
    };
    append(recipe.settings);
    std::ranges::for_each(recipe.layers, append);
    return essence;
}

} // namespace nursery::bake
