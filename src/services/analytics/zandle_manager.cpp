/*
 * Builds event names from fixed words and the caller's text, and passes them all through the
 * one-argument `LogEvent`, which shortens them. While no analytics service exists an event is
 * dropped; once there is one, its queue bridges the time until it is ready.
 */
#include "services/analytics/zandle_manager.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "services/analytics/zandle_analytics.h"
#include "services/first_copy.h"

namespace nursery {
namespace {

constexpr std::size_t longestName = 40;

/// Counts characters, not bytes, so that none is cut in half.
std::string shortened(const std::string& name) {
    // Holds the byte offset at which each UTF-8 character begins. A byte of the form 10xxxxxx
    // continues the character before it and adds nothing, so a two-byte "é" gives one offset.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] & 0xC0) != 0x80) starts.push_back(i);
    // With 41 characters, `starts[39]` is the first byte of the 40th, so 39 whole characters
    // remain; a name of exactly 40 passes unchanged.
    return starts.size() > longestName ? name.substr(0, starts[longestName - 1]) : name;
}

} // namespace

void ZandleManager::onCreate() {
    keepFirstCopy(instance, *this);
}

void ZandleManager::onStart() {
    logger::setEnabled(false);
}

void ZandleManager::LogEvent(const std::string& name) {
    if (const auto service = ZandleAnalytics::GetInstance()) service->LogEvent(shortened(name));
}

void ZandleManager::LogEvent(const std::string& name_button, const std::string& name_scene) {
    // "play" and "home" give "btn_play_home". The prefix counts towards the limit, so a long name
    // loses the end of its scene.
    LogEvent("btn_" + name_button + "_" + name_scene);
}

void ZandleManager::LogCurrentScene(const std::string& scene_name, const std::string& class_name) {
    logger::debug("{}_{}", scene_name, class_name);
    LogEvent(scene_name + "_" + class_name);
    // The screen gets both names in full, even where the event name was shortened.
    if (const auto service = ZandleAnalytics::GetInstance()) service->SetCurrentScreen(scene_name, class_name);
}

void ZandleManager::LogCharacter(const std::string& character_Name) {
    logger::debug("char_{}", character_Name);
    LogEvent("char_" + character_Name);
}

void ZandleManager::LogMiniGame_Play(const std::string& minigame) {
    LogEvent("mini_" + minigame + "_play");
}

void ZandleManager::LogMiniGame_Win(const std::string& minigame) {
    LogEvent("mini_" + minigame + "_win");
}

void ZandleManager::LogMiniGame_Replay(const std::string& minigame) {
    LogEvent("mini_" + minigame + "_replay");
}

void ZandleManager::LogMiniGame_Lose(const std::string& minigame) {
    LogEvent("mini_" + minigame + "_lose");
}

void ZandleManager::LogShower_TouchItem(const std::string& itemShower) {
    LogEvent("shower_" + lowerCase(itemShower));
}

void ZandleManager::LogLanguage(const std::string& nameLanguage) {
    LogEvent("language_" + lowerCase(nameLanguage));
}

} // namespace nursery
