#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/control.h"
#include "services/promotions/downloaded_characters.h"
#include "services/promotions/records.h"

namespace nursery {
class SkeletonGraphic;
}

namespace nursery::com::zandle::utils::crosspromotion {

/// The wall of promoted games: a panel that shows them in turn as animated characters, with a link to the store.
/// cross_promotion_manager.cpp holds the panel, and cross_promotion_list.cpp the list and what is reported of it.
class CrossPromotionManager : public Component {
public:
    static constexpr const char* moreGamesFolderPath = "/CrossPromotionAnim/CrossPromotion";
    static constexpr const char* moreGameConfigFile = "/moregames.json";
    static constexpr const char* ActivityLogFile = "ActivityLogScriptable";
    static constexpr const char* _animIdle = "idle";
    static constexpr const char* _animAction = "action";

    /// The holder of a downloaded game's character.
    Prefab animPrefab;
    /// The built-in list.
    std::string defaultMoreGameTextAsset;
    Ref<Button> BtnClose, BtnGame, BtnNext, BtnPrev, BtnLink;
    /// Where an incoming game starts: at `NextPos` when going back, at `PrevPos` when going forward.
    Ref<Node> NextPos, PrevPos;
    /// The panel, and in it the parent of the characters.
    Ref<Node> CrossPromotionView, AnimView;
    /// Puts the parental gate up, and calls what it is given on a correct answer. Without it no link opens.
    Action<Action<>> askParent;

    /// Reads the list and opens the panel; with no game to show, it hides the panel and its button.
    void LoadWall();
    /// The games that are not installed, heaviest first; nothing for an invalid list.
    std::optional<MoreGame> GetMoreGameDetails();
    const std::vector<ItemPromotionalWall>& games() const { return _itemPromotionalWalls; }

    void OpenView();
    void CloseView();
    void NextGame();
    void PrevGame();
    void InitAnim(int index, bool reverse);
    Node& InstantiateAnim(const ItemPromotionalWall& item);

    void HandleShowGame(const std::string& gameName);
    void HandleClickGame(const std::string& gameName);
    void HandleInstallAfterClick(const std::string& gameName, int clickCount);
    void UpdateButtonLitener(const std::string& gameName, const std::string& link);
    void AddClickedApp(const std::string& gameName);

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    static std::string downloadFolder();
    /// Also reports an install that has followed taps.
    bool checkInstalled(const std::string& gameName, const std::string& packageId);
    void saveActivityLog() const;

    bool hasCharacter(const ItemPromotionalWall& item);
    /// Makes a game the shown one, and gives its new character.
    Node& showGame(int index);
    void beginMove();
    void endMove();

    Vec2 ViewPos{0};
    std::vector<ItemPromotionalWall> _itemPromotionalWalls;
    int _currentAnimIndex = 0;
    bool _isLoadDefault = true;
    Ref<SkeletonGraphic> _currSkeletonGraphic;
    ActivityLog activityLog;
    DownloadedCharacters downloaded_;
    /// The panel is open and nothing in it is on its way.
    bool isAtRest_ = false;
};

} // namespace nursery::com::zandle::utils::crosspromotion
