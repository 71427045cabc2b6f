#pragma once

#include "play/garden/play_out_site_scene.h"

namespace nursery {

/// Lets the garden's baby dangle, without a shadow, while the finger carries it.
class CarriedLook : public Component {
public:
    Ref<PlayOutSiteScene> scene;
    Ref<Node> shadow;
    std::string restingClip, carriedClip;

    void onUpdate() override {
        const std::string& clip = scene->babySelect ? carriedClip : restingClip;
        if (!scene->baby->isPlaying(clip)) scene->baby->play(clip, true);
        shadow->setActive(scene->isFragmentFinished && !scene->babySelect);
    }
};

} // namespace nursery
