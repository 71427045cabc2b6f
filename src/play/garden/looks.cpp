/*
 * Each frame these components read the garden's state and move, fade or animate nodes to match,
 * writing nothing back to the scene. Where a change matters, a value stored in the frame before
 * reveals it, so that a tween or a cheer starts once for each step of progress.
 */
#include "play/garden/looks.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace nursery {
namespace {

/// Within the second between two attractions, so that nothing moves under a piece.
constexpr float makeWaySeconds = 0.8f;

void keepPlaying(SkeletonAnimation& rig, const std::string& clip) {
    if (!rig.isPlaying(clip)) rig.play(clip, true);
}

} // namespace

void BlankLook::onUpdate() {
    const bool blinks = outline->sortingOrder == ItemOutSite_Fragment_Target::highlightOrder;
    // Only the upper half of the outline's alpha counts: 0.5 gives no glow, 0.75 gives 0.5 and so
    // a ghost of 0.4.
    const float glow = glm::clamp(2 * outline->color.a - 1, 0.f, 1.f);
    blank->color.a = blinks ? 1 : 0.88f;
    ghost->color.a = blinks ? 0.2f + 0.4f * glow : 0.2f;
}

void TrayPlace::onUpdate() {
    const int next = scene->indexItemOutSiteFinished;
    // Both counts start at 0, so the tray is never moved to the first entry and must already stand
    // there.
    if (std::exchange(attraction_, next) == next || next >= std::ssize(xByAttraction)) return;
    tween::moveX(node(), xByAttraction[next], makeWaySeconds).ease(Ease::InOutSine);
}

void GardenGuest::onUpdate() {
    if (scene->indexItemOutSiteFinished < turn) return;
    // Disabled first, so that the run starts only once.
    setEnabled(false);
    node().require<SkeletonAnimation>().play("leave", true);
    tween::moveX(node(), glm::sign(node().position.x) * 10.5f, 2 * makeWaySeconds)
        .ease(Ease::InSine)
        .onComplete(this, [this] { node().setActive(false); });
}

void Onlooker::onUpdate() {
    const PlayOutSiteFragmentGroup& tray = *scene->fragmentGroup;
    // Faster than the tray, as it has further to go.
    node().position.y = 1.3f * tray.node().position.y;
    if (tray.node().position.y < -4.9f) return node().setActive(false);

    cheerSeconds_ -= gameTime::delta();
    // A falling count is stored without a cheer.
    if (std::exchange(piecesPlaced_, tray.indexFragmentFinished) < tray.indexFragmentFinished) cheerSeconds_ = 1.1f;
    const bool isSiteLeft = scene->currItemOutSite && scene->currItemOutSite->node().worldPosition().x < 0;
    const char* watching = isSiteLeft ? "8.outdoor/watch_left" : "8.outdoor/watch_right";
    keepPlaying(node().require<SkeletonAnimation>(), cheerSeconds_ > 0 ? "8.outdoor/cheer" : watching);
}

void CarriedLook::onUpdate() {
    keepPlaying(*scene->baby, scene->babySelect ? carriedClip : restingClip);
    shadow->setActive(scene->isFragmentFinished && !scene->babySelect);
}

} // namespace nursery
