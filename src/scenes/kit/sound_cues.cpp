/*
 * Turns the events that skeletons and animators signal into sounds, each looked up when it
 * happens.
 */
#include "scenes/kit/sound_cues.h"

#include "engine/skeleton/animator.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {
namespace {

void play(const std::string& table, const std::string& event) {
    // Event `step` of table `bear` looks for `Sounds/bear/step`; without such a clip it stays
    // silent.
    if (const Clip clip = Clip::find("Sounds/" + table + "/" + event)) SoundManager::Ins().PlaySoundFromClip(clip);
}

} // namespace

void soundEvents(SkeletonAnimation& skeleton, const std::string& table) {
    // The table is copied into the handler, which outlives this call.
    skeleton.signalled.add(skeleton, [table](TrackEntry&, const std::string& event) { play(table, event); });
}

void soundEvents(Animator& animator, const std::string& table) {
    animator.signalled.add(animator, [table](const std::string& event) { play(table, event); });
}

} // namespace nursery
