#pragma once

#include <map>
#include <string>
#include <vector>

namespace nursery::bake {

/// Plain words and name=value options. Reading an option uses it up, so that one which nothing reads can be refused.
class Terms {
public:
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    double number(const std::string& name, double otherwise, double least, double most);
    std::string text(const std::string& name, const std::string& otherwise = "");

    /// Throws when an option is left.
    void checkAllRead() const;
};

/// How one clip is made.
struct Recipe {
    int line = 0;
    std::string path;
    Terms settings;
    std::vector<Terms> layers;
};

/// The recipes of a .sounds file; throws the line and the reason when one is malformed.
std::vector<Recipe> parseRecipes(const std::string& text);

/// All that decides how the clip sounds, as one text.
std::string essenceOf(const Recipe& recipe);

} // namespace nursery::bake
