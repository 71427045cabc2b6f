#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace nursery {

/// The current language, and the texts of the record "Localisation/Terms": term, then language code, then text.
namespace localisation {

/// A code such as "en", which it is until another is chosen. It is kept in the settings.
std::string language();
void setLanguage(std::string_view code);
Event<>& languageChanged();

bool isTerm(std::string_view term);
/// The term in the current language, or else in English. An unknown term is recorded as a fault and given back.
std::string translate(std::string_view term);

} // namespace localisation

/// Keeps the `Text` on its node showing a term in the current language.
class LocalisedText : public Component {
public:
    explicit LocalisedText(std::string term = {}) : term_(std::move(term)) {}

    const std::string& term() const { return term_; }
    void setTerm(std::string term);

    void onCreate() override;
    void onEnable() override { localise(); }

private:
    void localise();

    std::string term_;
};

} // namespace nursery
