/*
 * Fires a selected toy's events in order around the room's own reaction, and tells the caller
 * whether the baby should react.
 */
#include "play/room/item_in_site.h"

#include "engine/tween/tween.h"
#include "foundations/config/config.h"
#include "play/room/play_in_site_scene.h"
#include "play/room/room_sounds.h"

namespace nursery {

bool ItemInSite::Select() {
    onSelect();
    if (idUnlock == "9") PlayInSiteScene::Ins->PlayBabyIdle();
    PlayInSiteScene::Ins->ChooseHairpin(idUnlock == "3");
    onSelectBeforeUnSelect();
    Config::isCompleteQuestTemp = true;
    // A punch still running is stopped and the scale reset, or quick repeated selections would
    // start from a half-changed size.
    tween::kill(node());
    node().scale = Vec2(1);
    tween::punchScale(node(), Vec2(1.2f), 0.4f, 10, 1);
    return isBabyPlayAnim;
}

void ItemInSite::UnSelect() {
    roomSounds::stopAll();
    onUnSelect();
}

} // namespace nursery
