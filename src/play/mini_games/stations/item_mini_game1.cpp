/*
 * Plays a station's activity for a delivered baby. Init puts the baby's look on the skeleton, and
 * Select then runs the active clip for four seconds before going back to idle. Both do nothing
 * while isPlaying is set, so Init has to come before Select.
 */
#include "play/mini_games/stations/item_mini_game1.h"

#include "hub/baby/skelo_utils.h"

namespace nursery::MiniGame1 {

void ItemMiniGame1::onStart() {
    anim->play(idle, isLoop).mixDuration = 0;
    SetAttachmentItem();
}

void ItemMiniGame1::SetAttachmentItem() {
    for (const AttachmentInfo& prop : dataAttachment)
        MyUtils::SkeloUtils::Remap(*anim, prop.slotName, prop.attachmentName, prop.regionName, prop.atlasAsset);
}

void ItemMiniGame1::Init(const CharacterInfo& character) {
    if (isPlaying) return;
    // The clip's name is saved before the rig is replaced, so that it can be started again on the
    // new one. The props are remapped last, because they were set on the old skeleton.
    oldAnim = anim->current() ? anim->current()->name : idle;
    character.applyTo(*anim);
    anim->play(oldAnim, true).mixDuration = 0;
    SetAttachmentItem();
}

void ItemMiniGame1::Select() {
    if (isPlaying) return;
    isPlaying = true;
    anim->play(active, isLoop);
    onSelectStart();
    start(Activity());
}

Routine ItemMiniGame1::Activity() {
    co_await seconds(4);
    anim->play(idle, isLoop);
    isPlaying = false;
}

void ItemMiniGame1::UnSelect() {
    anim->play(idle, isLoop);
    onUnSelect();
}

} // namespace nursery::MiniGame1
