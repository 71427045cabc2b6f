/*
 * Keeps one play per track and turns them into a pose. `play` puts an entry on a track and links
 * the one it replaces behind it as `fadingOut_`, so a chain of fading plays can build up.
 * `advance` moves the clocks, drops what has faded and raises events; `apply` mixes each chain and
 * lays the tracks over the pose from the lowest up. Replaced entries stay in `retired_` until the
 * next step, because a listener may replace the very play that is being advanced.
 */
#include "engine/skeleton/clip_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/skeleton/data/rig_data.h"

namespace nursery {
namespace {

constexpr int trackCount = 16;
/// Steps do not add up exactly, and a clip of one second should end in its 60th.
constexpr float slack = 1e-4f;

// Has the default length of half a second and no curves, so it ends like a real clip but leaves
// the pose alone.
const rigs::Clip standIn;

const rigs::Clip* findClip(const RigPtr& rig, std::string_view name) {
    if (!rig) return nullptr;
    const auto found = rig->clips.find(name);
    return found == rig->clips.end() ? nullptr : found->second.get();
}

} // namespace

float TrackEntry::duration() const {
    return clip_->length;
}

TrackEntry& ClipPlayer::play(std::string_view clip, bool loop, int track) {
    const auto entry = std::make_shared<TrackEntry>();
    entry->name = clip;
    entry->track = std::clamp(track, 0, trackCount - 1);
    entry->loop = loop;
    entry->rig_ = rig_;
    entry->mixDuration = rig_ ? rig_->mix : 0;
    entry->clip_ = findClip(rig_, clip);
    if (!entry->clip_) {
        if (rig_) faults::missing("animation", fmt::format("{} of {}", clip, rig_->path));
        entry->clip_ = &standIn;
    }

    if (entry->track >= std::ssize(tracks_)) tracks_.resize(entry->track + 1);
    if (const auto& old = tracks_[entry->track]) {
        // Of one that has not begun to fade in there is nothing to fade out.
        const bool wasSeen = old->begun_ && (old->mixTime_ > 0 || !old->fadingOut_);
        // Skipping an unseen play keeps the one behind it: if A is showing and B and C are played
        // before the next step, C fades in from A.
        entry->fadingOut_ = wasSeen ? old : old->fadingOut_;
    }
    clearTrack(entry->track);
    tracks_[entry->track] = entry;
    stale_ = true;
    return *entry;
}

TrackEntry* ClipPlayer::current(int track) const {
    return track >= 0 && track < std::ssize(tracks_) ? tracks_[track].get() : nullptr;
}

bool ClipPlayer::isPlaying(std::string_view clip, int track) const {
    return current(track) && current(track)->name == clip;
}

void ClipPlayer::clearTrack(int track) {
    if (!current(track)) return;
    retired_.push_back(std::move(tracks_[track]));
    stale_ = true;
}

void ClipPlayer::clearTracks() {
    for (int track = 0; track < std::ssize(tracks_); ++track) clearTrack(track);
}

bool ClipPlayer::hasClip(std::string_view clip) const {
    return findClip(rig_, clip);
}

float ClipPlayer::clipLength(std::string_view clip) const {
    return hasClip(clip) ? findClip(rig_, clip)->length : 0;
}

void ClipPlayer::advance(float seconds) {
    retired_.clear();
    // What a listener plays waits for the next step.
    for (const auto& entry : std::vector(tracks_))
        if (entry && current(entry->track) == entry.get()) advance(*entry, std::max(0.0f, seconds * timeScale));
    stale_ = true;
}

void ClipPlayer::advance(TrackEntry& entry, float seconds) {
    for (TrackEntry* fading = &entry; fading; fading = fading->fadingOut_.get()) {
        fading->mixTime_ += seconds;
        if (fading->mixTime_ >= fading->mixDuration) fading->fadingOut_ = nullptr;
        if (fading != &entry) fading->trackTime += seconds * fading->timeScale;
    }
    // Checked again before each signal, since a listener may have replaced or cleared this play.
    const auto goesOn = [&, track = entry.track] { return current(track) == &entry; };
    const bool begins = !std::exchange(entry.begun_, true);
    const float before = entry.trackTime;
    entry.trackTime += seconds * std::max(0.0f, entry.timeScale);
    const float length = entry.duration();
    // The -1 lets a signal at time 0 fire on the first step. Later steps start from the previous
    // `to`, so a signal on the border is raised once.
    const float from = begins && before == 0 ? -1 : before + slack, to = entry.trackTime + slack;
    stale_ = true;
    if (begins) started(entry);

    // A step that leaps over several loops reports only the first end.
    const float lapStart = entry.loop ? std::floor((before + slack) / length) * length : 0;
    const auto signalLap = [&](float start) {
        for (const rigs::Signal& signal : entry.clip_->signals)
            if (from < start + signal.time && start + signal.time <= to && goesOn()) signalled(entry, signal.name);
    };
    signalLap(lapStart);
    const float lapEnd = lapStart + length;
    // A one-second clip that goes from 0.9 to 1.1 ends here. On the next step `from` is past 1, so
    // a play that does not loop ends only once.
    if (from >= lapEnd || to < lapEnd || !goesOn()) return;
    // The slack can end a play slightly early, and `isComplete` compares without it.
    if (!entry.loop) entry.trackTime = std::max(entry.trackTime, length);
    entry.completed();
    completed(entry);
    if (entry.loop) signalLap(lapEnd);
}

void ClipPlayer::apply(std::vector<float>& pose) const {
    for (const auto& entry : tracks_)
        if (entry) apply(*entry, pose);
}

void ClipPlayer::apply(const TrackEntry& entry, std::vector<float>& pose) const {
    std::vector<float> old;
    // The older play is worked out on a copy, so both sides of the fade start from the same lower
    // tracks.
    if (entry.fadingOut_ && entry.mixTime_ < entry.mixDuration) {
        old = pose;
        apply(*entry.fadingOut_, old);
    }
    entry.clip_->apply(pose, entry.trackTime, entry.loop, entry.alpha);
    if (old.empty()) return;

    const float oldShare = 1 - eased(Ease::InOutSine, entry.mixTime_ / entry.mixDuration);
    for (int channel = 0; channel < std::ssize(pose); ++channel) {
        const float gap = old[channel] - pose[channel];
        if (gap == 0) continue;
        // Jumping channels take the new play's value at once. For a turn from 350 to 10 degrees
        // the gap of 340 becomes -20, so halfway through the fade the result is 0 and not 180.
        const rigs::Blend blend = rig_->blendOf(channel);
        if (blend != rigs::Blend::Switch)
            pose[channel] += oldShare * (blend == rigs::Blend::Turn ? std::remainder(gap, 360.0f) : gap);
    }
}

std::vector<const rigs::Clip*> ClipPlayer::clipsInPlay() const {
    std::vector<const rigs::Clip*> clips;
    for (const auto& track : tracks_) {
        for (const TrackEntry* entry = track.get(); entry; entry = entry->fadingOut_.get()) {
            clips.push_back(entry->clip_);
            // One level is enough, because a clip's list already holds its layers' own layers.
            for (const auto& layer : entry->clip_->layers) clips.push_back(layer.get());
        }
    }
    return clips;
}

} // namespace nursery
