/*
 * Opens the gift on a random surprise and has the baby answer it a second later. Select draws a
 * clip, the clip's start schedules PlayAnimBaby, and that picks sound and reaction from
 * randomAnim.
 */
#include "play/room/item_gift_in_site.h"

#include "engine/base/dice.h"
#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery::Nuvo {
namespace {

// The values are indices into animName, so that list has to keep this order.
enum Surprise { None = -1, Balloon, Candy, Clown };

} // namespace

void ItemGiftInSite::Select() {
    node().setActive(true);
    // The handler is added only on the first Select; adding it each time would pile up copies.
    if (!std::exchange(isInit, true)) {
        animGift->started.add(this, [this](TrackEntry&) {
            cancelInvoke("PlayAnimBaby");
            invoke("PlayAnimBaby", 1, [this] { PlayAnimBaby(); });
        });
        randomAnim = None;
    }
    // The last surprise is left out of the draw: after 1, the choice is between 0 and 2. The list
    // needs at least two entries for that.
    std::vector<int> others;
    for (int i = 0; i < std::ssize(animName); ++i)
        if (i != randomAnim) others.push_back(i);
    randomAnim = dice::pick(others);
    animGift->play(animName[randomAnim]);
}

void ItemGiftInSite::UnSelect() {
    // Left pending, the call would silence the next toy.
    cancelInvoke("PlayAnimBaby");
    node().setActive(false);
}

void ItemGiftInSite::PlayAnimBaby() {
    roomSounds::stopAll();
    if (randomAnim == Balloon || randomAnim == Candy) {
        roomSounds::playOnce(randomAnim == Balloon ? AudioType::PlayInSide_gift_ball
                                                   : AudioType::PlayInSide_gift_candy);
        PlayInSiteScene::Ins->PlayBabyHappy();
    } else if (randomAnim == Clown) {
        roomSounds::playOnce(AudioType::PlayInSide_gift_IT);
        PlayInSiteScene::Ins->PlayBabySad();
    }
}

void ItemGiftInSite::onPointerDown() {
    if (randomAnim != Balloon) return;
    // Cleared first, so that further presses on the popped balloon do nothing.
    randomAnim = None;
    animGift->play(animNameClickBubble);
    eff->restart();
    roomSounds::play(AudioType::PlayInSide_firework);
}

} // namespace nursery::Nuvo
