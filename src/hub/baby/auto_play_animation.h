#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace nursery {

/// Plays one clip from its beginning whenever its node is shown.
class AutoPlayAnimation : public Component {
public:
    explicit AutoPlayAnimation(std::string clip = {}, bool loop = true) : nameAnim(std::move(clip)), isLoop(loop) {}

    /// Unless set, the skeleton on the same node.
    Ref<Skeleton> anim;
    std::string nameAnim;
    bool isLoop;

    void PlayAnimation();

    void onStart() override;
    void onEnable() override;

private:
    bool isInit = false;
};

} // namespace nursery
