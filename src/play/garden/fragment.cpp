/*
 * Handles one tray piece from popping up to being placed. Contact with the matching spot places
 * it, even while the finger is still down; a release merely sends it back to its resting look. The
 * node's scale carries the pop and the pulse, while the picture's own scale changes between tray
 * size and full size.
 */
#include "play/garden/fragment.h"

#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"
#include "play/garden/fragment_target.h"

namespace nursery {

void ItemOutSite_Fragment::InitOutSite_Fragment(const ConfigItemFragment& record) {
    configItemFragment = record;
    // A reference to the renderer's own sprite, so the new bounds take effect there.
    Sprite& picture = iconFragment->sprite = Sprite::load(record.icon);
    // A piece is drawn in its place on the attraction; the finger holds it by its middle.
    picture.bounds = Rect::around(Vec2(0), picture.bounds.size());
    iconFragment->node().scale = Vec2(record.defaultScale);
    ShowFragment();
}

void ItemOutSite_Fragment::ShowFragment() {
    node().scale = Vec2(0);
    tween::scale(node(), 1, 0.5f).ease(Ease::OutBack);
}

void ItemOutSite_Fragment::ShowAnimation() {
    isSHowAnimation = true;
    // The pulse is relative, so it needs a start of exactly 1 to swing between 1 and 1.1.
    node().scale = Vec2(1);
    tween::kill(node());
    tween::scale(node(), 0.1f, 0.2f).relative().ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
}

void ItemOutSite_Fragment::onPointerDown() {
    ZLItemDrag::onPointerDown();
    tween::kill(node());
    // Caught while popping up, it would stay small.
    node().scale = Vec2(1);
    tween::kill(iconFragment->node());
    iconFragment->sortingOrder = 5;
    tween::scale(iconFragment->node(), 1, 0.8f);
    SoundManager::Ins().PlaySound(AudioType::PlayOutSide_select);
}

void ItemOutSite_Fragment::onTriggerEnter(Collider& other) {
    ZLItemDrag::onTriggerEnter(other);
    if (isPlaced_ || other.node().tag != ItemOutSite_Fragment_Target::tag) return;
    const auto* target = other.node().get<ItemOutSite_Fragment_Target>();
    if (!target || target->idFragment != configItemFragment.idFragment) return;
    // Set first, so that further contacts and the coming release do nothing and the callback runs
    // once.
    isPlaced_ = true;
    node().setActive(false);
    ItemOutSite_Fragment_CallBack(configItemFragment.idFragment);
    SoundManager::Ins().PlaySound(AudioType::PlayOutSide_select_true);
}

void ItemOutSite_Fragment::onPointerUp() {
    if (isPlaced_) return;
    ZLItemDrag::onPointerUp();
    iconFragment->sortingOrder = 1;
    SoundManager::Ins().PlaySound(AudioType::PlayOutSide_select_false);
    tween::kill(iconFragment->node());
    // A piece with a `defaultScale` of 0.5 grows to 1 in the hand and shrinks back to 0.5 here.
    tween::scale(iconFragment->node(), configItemFragment.defaultScale, 0.2f);
    // Picking the piece up killed its pulse.
    if (isSHowAnimation) ShowAnimation();
}

} // namespace nursery
