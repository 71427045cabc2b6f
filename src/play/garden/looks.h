#pragma once

#include "play/garden/play_out_site_scene.h"

// What follows the garden's state for the eye alone; no rule depends on it.
namespace nursery {

/// Fills the outline of a missing piece with a pale wash of its colours, which glows while the outline blinks.
class BlankLook : public Component {
public:
    Ref<SpriteRenderer> outline, blank, ghost;

    void onUpdate() override;
};

/// Moves the tray out of the way of the attraction that is built next.
class TrayPlace : public Component {
public:
    Ref<PlayOutSiteScene> scene;
    std::vector<float> xByAttraction;

    void onUpdate() override;

private:
    int attraction_ = 0;
};

/// An animal that plays on an empty place, and runs off when it is that place's turn.
class GardenGuest : public Component {
public:
    Ref<PlayOutSiteScene> scene;
    /// How many attractions are finished by then.
    int turn = 0;

    void onUpdate() override;
};

/// The baby as it waits behind the tray: it points at the building site, cheers each piece and leaves with the tray.
class Onlooker : public Component {
public:
    Ref<PlayOutSiteScene> scene;

    void onUpdate() override;

private:
    int piecesPlaced_ = 0;
    float cheerSeconds_ = 0;
};

/// Lets the garden's baby dangle, without a shadow, while the finger carries it.
class CarriedLook : public Component {
public:
    Ref<PlayOutSiteScene> scene;
    Ref<Node> shadow;
    std::string restingClip, carriedClip;

    void onUpdate() override;
};

} // namespace nursery
