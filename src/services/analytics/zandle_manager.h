#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nursery {

/// The one place where scenes and props name their analytics events.
class ZandleManager : public Component {
public:
    static inline Ref<ZandleManager> instance;

    /// A name of more than 40 characters is sent as its first 39.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name_button, const std::string& name_scene);
    /// Sends an event and sets the current screen. Callers pass both names in lower case.
    void LogCurrentScene(const std::string& scene_name, const std::string& class_name);
    void LogCharacter(const std::string& character_Name);
    void LogMiniGame_Play(const std::string& minigame);
    void LogMiniGame_Win(const std::string& minigame);
    void LogMiniGame_Replay(const std::string& minigame);
    void LogMiniGame_Lose(const std::string& minigame);
    void LogShower_TouchItem(const std::string& itemShower);
    void LogLanguage(const std::string& nameLanguage);

    void onCreate() override;
    void onStart() override;
};

} // namespace nursery
