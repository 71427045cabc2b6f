#pragma once

#include "cooking/base/cooking_scene.h"
#include "cooking/base/stir_props.h"
#include "foundations/ui/ui_progress_bar.h"

namespace nursery {

/// The base of the recipes that end with stirring (khuay) a bowl (bat): porridge and cereal. The bowl's stir clip
/// runs only while the finger keeps the spoon moving.
class StirringScene : public CookingScene {
public:
    using CookingScene::CookingScene;

    Ref<SkeletonAnimation> spoonAnimation;
    Ref<StirBowl> batItem;
    Ref<StirSpoon> spoonItem;
    Ref<UIProgressBar> progressBar;
    /// Invites to stir.
    Ref<ParticleSystem> efxSpoon;
    /// While the spoon moves, and when the stirring is done.
    Effects listEfx_KhuayBot, listEfx_Finished;

    bool isStartKhuay = false, isTouchDownSpoon = false, isCheckKhuay = false;

    void SetTouchDown_Spoon();
    virtual void SetTouchUp_Spoon();
    /// Whether the spoon has moved in this frame.
    virtual void SetCheckKhuay(bool isMoving) { isCheckKhuay = isMoving; }

    void onStart() override;
    void onUpdate() override;

protected:
    /// Hands the spoon to the finger, and holds the bowl at the start of its stir clip.
    void beginStirring(SkeletonAnimation& bowl, std::string_view clip);
    /// For the end of the stir clip; the finish follows.
    void endStirring();

    /// The stored choice of a group. One that the group does not offer is replaced by its first item, also in the
    /// store, where the feeding scene looks for it.
    static std::string validChoice(Config::ITEM_TYPE type);

private:
    Routine SetFinished_IEnumerator();

    Ref<SkeletonAnimation> stirredBowl_;
};

} // namespace nursery
