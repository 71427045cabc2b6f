/*
 * Finds texts by term and language code in a content record, and keeps labels in step with the
 * language. `setLanguage` stores the code, then raises an event, on which a created
 * `LocalisedText` looks its term up again.
 */
#include "engine/text/localisation.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "engine/storage/settings.h"
#include "engine/text/text.h"

namespace nursery {
namespace localisation {
namespace {

constexpr std::string_view settingsKey = "Language";
constexpr std::string_view english = "en";

struct State {
    Event<> changed;
};

// Null in gives null out, so lookups chain without checks between them.
const Json* findMember(const Json* object, std::string_view key) {
    if (!object || !object->is_object()) return nullptr;
    const auto found = object->find(std::string(key));
    return found == object->end() ? nullptr : &*found;
}

const Json* findTerm(std::string_view term) {
    return findMember(content::findRecord("Localisation/Terms"), term);
}

} // namespace

std::string language() {
    return settings::getString(settingsKey, english);
}

void setLanguage(std::string_view code) {
    if (code == language()) return;
    settings::setString(settingsKey, code);
    settings::saveSoon();
    // Listeners read the language back from the settings, so it must be stored before this.
    languageChanged()();
}

Event<>& languageChanged() {
    return perRun<State>().changed;
}

bool isTerm(std::string_view term) {
    return findTerm(term) != nullptr;
}

std::string translate(std::string_view term) {
    // A text that is absent or not a string falls through to English.
    for (const std::string& code : {language(), std::string(english)})
        if (const Json* text = findMember(findTerm(term), code); text && text->is_string())
            return text->get<std::string>();
    faults::missing("term", term);
    return std::string(term);
}

} // namespace localisation

void LocalisedText::setTerm(std::string term) {
    term_ = std::move(term);
    localise();
}

void LocalisedText::onCreate() {
    localisation::languageChanged().add(this, &LocalisedText::localise);
}

void LocalisedText::localise() {
    // A disabled label misses the change and catches up in `onEnable`.
    if (term_.empty() || !isEnabled()) return;
    node().require<Text>().text = localisation::translate(term_);
}

} // namespace nursery
