/*
 * Plays tweens and calls at their times on one timeline. Edits sort items in by start until the
 * sequence begins. From then on each seek reaches `show`, which splits the way into sweeps within
 * single loops, and each sweep seeks the tweens and makes the calls it crosses. The sequence alone
 * drives the runs it holds, since the frame skips a run whose `sequence` is set.
 */
#include <algorithm>

#include "engine/tween/tween_run.h"

namespace nursery {
namespace {

class SequenceRun final : public TweenRun {
public:
    /// Where `join` puts a tween.
    float lastAppended = 0;

    ~SequenceRun() override {
        // One that is still in the frame's list must not start to run by itself.
        for (const Item& item : items_) {
            if (!item.run) continue;
            item.run->ended = true;
            // This is a plain pointer, and the frame's list can keep the run longer than the
            // sequence.
            item.run->sequence = nullptr;
        }
    }

    void add(float at, std::shared_ptr<TweenRun> run) {
        if (!run || !run->isAlive() || run->sequence || run.get() == this) return;
        // An endless run has no end to place on the timeline, so it is cut to one loop.
        if (run->isEndless()) {
            faults::record("an endless tween inside a sequence");
            run->loops = 1;
        }
        // Its length depends on where it starts.
        if (run->speedBased) run->beginOnce();
        // From here on the run's handle can't change its settings, which keeps the times worked
        // out below true.
        run->sequence = this;
        // The delay becomes part of the place: put at 2 with a delay of 0.5 and a length of 1, it
        // takes up 2.5 to 3.5.
        const float start = at + run->delay;
        // Braces evaluate from left to right, so the length is read before `run` is moved away.
        place({start, start + float(run->length()), std::move(run), {}});
    }

    void add(float at, Action<> call) { place({at, at, nullptr, std::move(call)}); }

private:
    struct Item {
        float start, end;
        std::shared_ptr<TweenRun> run;
        Action<> call;
    };

    void place(Item item) {
        duration = std::max(duration, item.end);
        // Looking for a strictly later start keeps items with equal starts in the order they were
        // added.
        const auto later =
            std::find_if(items_.begin(), items_.end(), [&](const Item& other) { return other.start > item.start; });
        items_.insert(later, std::move(item));
    }

    void show(double from, double to) override {
        if (to == unstarted) return rewindItems();
        Moment now = momentAt(from);
        const Moment goal = momentAt(to);
        // With a duration of 2, going from 1.5 to 2.5 sweeps loop 0 from 1.5 to 2, then loop 1 up
        // to 0.5. A call may end the sequence on the way, hence the check.
        while (now.loop != goal.loop && isAlive()) {
            const bool onward = now.loop < goal.loop;
            sweep(now.loop, now.time, onward ? duration : 0);
            now = onward ? Moment{now.loop + 1, 0} : Moment{now.loop - 1, duration};
            // A yoyo turns where it stands, so nothing has to jump.
            if (loopKind == Loop::Yoyo) continue;
            // Between loops the timeline jumps to its other end.
            if (onward) {
                rewindItems();
                // Starting below 0 lets a call placed at 0 be crossed again in each loop.
                now.time = unstarted;
            } else {
                for (const Item& item : items_)
                    if (item.run) item.run->position = item.run->length();
            }
        }
        sweep(now.loop, now.time, goal.time);
    }

    /// Plays the items between two times of one loop.
    void sweep(long loop, double from, double to) {
        // On the way back time is mirrored: with a duration of 2, 0.5 seconds into the loop is 1.5
        // on the timeline.
        if (runsBackward(loop)) {
            from = duration - from;
            to = duration - to;
        }
        const bool forward = to >= from;
        for (std::size_t i = 0, count = items_.size(); i < count && isAlive(); ++i) {
            const Item& item = items_[forward ? i : count - 1 - i];
            // The side being left doesn't count and the side reached does, so a call at 1 is made
            // by the step from 0.9 to 1 and not again by the step from 1 to 1.1.
            const bool crossed = forward ? from < item.end && to >= item.start : from > item.start && to <= item.end;
            if (!crossed) continue;
            if (item.run)
                item.run->seek(to - item.start);
            else
                faults::guarded(item.call);
        }
    }

    void rewindItems() {
        // Latest first, so that where several items share a value, the start value of the earliest
        // is left standing.
        for (auto item = items_.rbegin(); item != items_.rend(); ++item)
            if (item->run) item->run->rewind();
    }

    std::vector<Item> items_; ///< By start.
};

/// A sequence can be added to until it begins.
template <class Change>
Sequence edit(const std::weak_ptr<TweenRun>& handle, Change change) {
    if (const auto run = std::dynamic_pointer_cast<SequenceRun>(handle.lock()); run && !run->begun) change(*run);
    return Sequence(handle);
}

} // namespace

Sequence Sequence::append(const Tween& tween) const {
    // The old end is kept for `join`: after tweens of 1 and 2 seconds are appended, a joined one
    // starts at 1.
    return edit(run_, [&](SequenceRun& run) { run.add(run.lastAppended = run.duration, tween.run_.lock()); });
}

Sequence Sequence::join(const Tween& tween) const {
    return edit(run_, [&](SequenceRun& run) { run.add(run.lastAppended, tween.run_.lock()); });
}

Sequence Sequence::insert(float at, const Tween& tween) const {
    return edit(run_, [&](SequenceRun& run) { run.add(std::max(at, 0.0f), tween.run_.lock()); });
}

Sequence Sequence::appendInterval(float seconds) const {
    return edit(run_, [&](SequenceRun& run) {
        // A pause is no item, just a longer timeline. A tween joined next starts together with the
        // pause.
        run.lastAppended = run.duration;
        run.duration += std::max(seconds, 0.0f);
    });
}

Sequence Sequence::appendCallback(Action<> call) const {
    return edit(run_, [&](SequenceRun& run) { run.add(run.lastAppended = run.duration, std::move(call)); });
}

Sequence Sequence::insertCallback(float at, Action<> call) const {
    return edit(run_, [&](SequenceRun& run) { run.add(std::max(at, 0.0f), std::move(call)); });
}

Sequence tween::sequence(Ref<Object> target) {
    return Sequence(launch(std::make_shared<SequenceRun>(), std::move(target), 0));
}

} // namespace nursery
