#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/skeleton/rig.h"

namespace nursery {

namespace rigs {
struct Clip;
}

/// One play of a clip on a track. Keep it in a `Ref`, which empties soon after the play is replaced.
class TrackEntry : public Object {
public:
    std::string name;
    int track = 0;
    bool loop = false;
    /// The weight; it may exceed 1.
    float alpha = 1;
    /// Seconds over which it fades in from the play before it.
    float mixDuration = 0;
    float timeScale = 1;
    /// Seconds played, counting on through loops.
    float trackTime = 0;
    /// Raised before the player's own `completed`.
    Event<> completed;

    /// The clip's length in seconds.
    float duration() const;
    bool isComplete() const { return trackTime >= duration(); }

private:
    friend class ClipPlayer;

    RigPtr rig_; ///< Keeps the clip alive.
    const rigs::Clip* clip_ = nullptr;
    std::shared_ptr<TrackEntry> fadingOut_;
    float mixTime_ = 0;
    bool begun_ = false;
};

/// Plays a rig's clips on tracks, the higher over the lower. Its listeners may play or clear anything.
class ClipPlayer {
public:
    explicit ClipPlayer(RigPtr rig = nullptr) : rig_(std::move(rig)) {}

    /// 0 freezes all tracks.
    float timeScale = 1;
    /// At a play's first step.
    Event<TrackEntry&> started;
    /// At the end of a play, and of each of its loops; not for one that was replaced.
    Event<TrackEntry&> completed;
    /// A clip has passed a named event.
    Event<TrackEntry&, const std::string&> signalled;

    /// Replaces what a track plays; a finished clip holds its last pose. A missing clip is recorded as a fault,
    /// and a short empty one stands in, so whatever waits for its end goes on.
    TrackEntry& play(std::string_view clip, bool loop = false, int track = 0);
    /// What a track plays, or null.
    TrackEntry* current(int track = 0) const;
    bool isPlaying(std::string_view clip, int track = 0) const;
    void clearTrack(int track);
    void clearTracks();

    bool hasClip(std::string_view clip) const;
    /// In seconds; 0 for an unknown clip.
    float clipLength(std::string_view clip) const;
    const RigPtr& rig() const { return rig_; }

    /// Moves every track on and raises what it passes. The frame calls it.
    void advance(float seconds);
    /// Lays the tracks over a pose that holds a value for each channel of the rig.
    void apply(std::vector<float>& pose) const;
    /// The clips that have a say in the pose, those that are fading out included.
    std::vector<const rigs::Clip*> clipsInPlay() const;

protected:
    RigPtr rig_;
    /// Whether the tracks have changed since a subclass last worked out its pose.
    mutable bool stale_ = true;

private:
    void advance(TrackEntry& entry, float seconds);
    void apply(const TrackEntry& entry, std::vector<float>& pose) const;

    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    /// Replaced since the last step, and kept so that a caller's reference holds.
    std::vector<std::shared_ptr<TrackEntry>> retired_;
};

} // namespace nursery
