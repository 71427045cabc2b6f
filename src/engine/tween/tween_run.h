#pragma once

#include "engine/tween/tween.h"

namespace nursery {

/// What a `Tween` handle points at: its settings and how far it has come. For the tween module only.
struct TweenRun {
    /// The position of a run that has not started, or has been wound back.
    static constexpr double unstarted = -1;

    virtual ~TweenRun() = default;

    bool isAlive() const { return !ended && target && (!sequence || sequence->isAlive()); }
    bool isEndless() const { return loops < 0; }
    /// Of all its loops, without the delay.
    double length() const { return double(duration) * loops; }

    /// Takes the start value, once.
    void beginOnce();
    /// Goes to a position, forward or back, and makes the calls on the way.
    void seek(double to);
    /// Back to before its start, without calls.
    void rewind();

    Ref<Object> target;
    std::string id;
    float duration = 0; ///< Of one loop.
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false, speedBased = false, realTime = false;
    Action<> onComplete, onUpdate;

    /// The sequence that holds and drives it.
    TweenRun* sequence = nullptr;
    /// Seconds since it was made, and seconds into its loops.
    double age = 0, position = unstarted;
    bool begun = false, paused = false, ended = false;

protected:
    /// A loop, counted from 0, and the seconds into it.
    struct Moment {
        long loop;
        double time;
    };
    Moment momentAt(double at) const;
    bool runsBackward(long loop) const { return loopKind == Loop::Yoyo && loop % 2 == 1; }
    /// Turns a speed into a duration, for a run that covers this distance.
    void applySpeed(float distance);

    virtual void begin() {}
    virtual void show(double from, double to) = 0;
};

/// A run that depends only on how far its loop has come.
struct ProgressRun : TweenRun {
protected:
    /// `share` of the loop's time has passed, after `laps` incremental loops.
    virtual void apply(float share, float laps) = 0;

private:
    void show(double from, double to) final;
};

/// Hands a run to the frame.
std::weak_ptr<TweenRun> launch(std::shared_ptr<TweenRun> run, Ref<Object> target, float seconds);

} // namespace nursery
