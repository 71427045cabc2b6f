/*
 * Turns the "clips" sections of a rig's files into finished clips made of curves, signals and
 * wobbles. The sources are gathered by name first, since clips refer to each other; then each one
 * is resolved, which may resolve the clips it goes along with on the way. Reading a clip flattens
 * its "like" chain, turns its keys and each of its curves into a timeline of frames, settles the
 * length, and then splits the timelines into one curve per channel. A mistake drops the clip being
 * read, and the reading goes on with the next.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/base/charconv.h"
#include "engine/skeleton/reading/pose_reader.h"

namespace nursery::rigs {
namespace {

// In seconds. The lower bound holds for clip lengths and for the span of a wobble, the upper one
// for key times and lengths as written, before "speed" divides them.
constexpr float shortest = 0.001f, longest = 3600;
// The depth bounds both a chain of "like" and the nesting of "with". The layers of a clip include
// those that its layers bring along.
constexpr std::size_t mostDepth = 16, mostLayers = 16;

/// The time that a member's key names.
float timeOf(const Place& member) {
    const std::string& text = member.key();
    // Starts out of range, so a key from which no number is stored fails below, even an empty one
    // whose ptr equals end.
    float time = -1;
    const char* end = text.data() + text.size();
    // The number must use up the whole key, so "0.5s" fails. The range test is negated as a whole
    // so that NaN, which compares false with everything, fails too.
    if (fromChars(text.data(), end, time).ptr != end || !(time >= 0 && time <= longest))
        member.fail("expected a time in seconds");
    return time;
}

// A missing place gives the fallback, which is how the ease of a clip passes down to its curves
// and keys. A name without an ease is a mistake, except for "step", which gives an empty result
// and not the fallback.
std::optional<Ease> readEase(const std::optional<Place>& place, std::optional<Ease> otherwise) {
    if (!place) return otherwise;
    const auto ease = findEase(place->text());
    if (!ease && place->text() != "step") place->fail("unknown ease");
    return ease;
}

/// A pose at a time.
struct Frame {
    float time;
    Pose pose;
    std::optional<Ease> ease;
};
using Frames = std::vector<Frame>;

/// A clip's keys in its file, together with those of the clips that it is like.
struct Fields {
    ByName<Place> places;

    std::optional<Place> find(std::string_view key) const {
        const auto found = places.find(key);
        return found == places.end() ? std::nullopt : std::optional(found->second);
    }
    // A missing key counts as false, while a value other than true or false fails. A clip can
    // write false to undo a flag of the clip that it is like.
    bool flag(std::string_view key) const { return find(key) && find(key)->flag(); }
    std::vector<Place> membersOf(std::string_view key) const {
        return find(key) ? find(key)->members() : std::vector<Place>{};
    }
};

/// Reduces the clips of a rig's files to curves.
class ClipReader {
public:
    // Building mirror_ pairs the rig's bones and slots, and building poses_ reads the named poses,
    // so the bones and slots must be complete by now.
    explicit ClipReader(Draft& draft) : draft_(draft), rig_(draft.rig), mirror_(draft), poses_(draft, mirror_) {}

    void read() {
        draft_.forEach("clips", [&](const Place& place) {
            // The base file is read first, so a clip of another file may replace the base's. The
            // entry then belongs to that other file, and a further clip of the same name fails and
            // leaves it in place.
            const auto [entry, isNew] = sources_.try_emplace(place.key(), place);
            if (!isNew && entry->second.file() != draft_.files[0].file())
                place.fail("another file has a clip of this name");
            entry->second = place;
        });
        // Waits until sources_ is full, because "like" and "with" may name a clip that comes later
        // or stands in another file.
        for (const auto& source : sources_) resolve(source.second, 0);
    }

private:
    const Place& sourceOf(const Place& name) const {
        const auto found = sources_.find(name.text());
        if (found == sources_.end()) name.fail(fmt::format("unknown clip \"{}\"", name.text()));
        return found->second;
    }

    /// Null for a clip with a mistake, and for one that is still being read.
    std::shared_ptr<const Clip> resolve(const Place& source, std::size_t depth) {
        // The depth is tested first, so a clip refused for its depth is not marked as tried and
        // can still be read by another call. Marking the name before the reading is what ends a
        // circle: if a goes with b and b with a, the inner request for a finds it tried but not
        // yet in the rig, and gets null.
        if (depth < mostDepth && tried_.insert(source.key()).second)
            draft_.attempt([&] { rig_.clips.emplace(source.key(), std::make_shared<Clip>(readClip(source, depth))); });
        // readClip has to return before anything is emplaced, so a clip that failed has no entry
        // here.
        const auto found = rig_.clips.find(source.key());
        return found == rig_.clips.end() ? nullptr : found->second;
    }

    // Visits at most mostDepth clips, the first one included. Members are taken whole: a clip with
    // "keys" of its own gets none of the other clip's keys, but still inherits its "speed", for
    // instance.
    Fields fieldsOf(const Place& clip) const {
        Fields fields;
        const Place* source = &clip;
        for (std::size_t depth = 0; depth < mostDepth; ++depth) {
            if (!source->isText()) {
                source->allowKeys({"length", "pose", "keys", "loop", "curves", "wobble", "ease", "events", "with",
                                   "like", "speed", "mirror", "add"});
                // try_emplace keeps what is already there, so the clip nearest to the start of the
                // chain wins.
                for (const Place& member : source->members()) fields.places.try_emplace(member.key(), member);
            }
            // A clip that is plain text is short for an object with nothing but "like".
            const auto like = source->isText() ? *source : source->find("like");
            if (!like) return fields;
            source = &sourceOf(*like);
        }
        clip.fail("the clip is like itself, or like too many others");
    }

    Clip readClip(const Place& source, std::size_t depth) {
        const Fields fields = fieldsOf(source);
        Clip clip;
        clip.loops = fields.flag("loop");
        clip.additive = fields.flag("add");
        const auto ease = readEase(fields.find("ease"), Ease::InOutSine);
        Pose base;
        if (const auto pose = fields.find("pose")) poses_.read(*pose, base);

        // Comes first, so that the timelines from "curves" replace its result wherever both set a
        // channel.
        std::vector<Frames> timelines{readKeys(fields.membersOf("keys"), base, ease, clip)};
        for (const Place& curve : fields.membersOf("curves")) timelines.push_back(readCurve(curve, base, ease));
        for (const Place& event : fields.membersOf("events")) clip.signals.push_back({timeOf(event), event.text()});
        // Stable, so signals at the same time keep their order: those from keys before those from
        // "events".
        std::stable_sort(clip.signals.begin(), clip.signals.end(), [](auto& a, auto& b) { return a.time < b.time; });

        float end = clip.signals.empty() ? 0 : clip.signals.back().time;
        // Both readers return sorted frames and at least one of them, so back() exists and is the
        // latest.
        for (const Frames& frames : timelines) end = std::max(end, frames.back().time);
        // Timelines that end at 0.5 and 2 give a length of 2. A still pose, whose single frame is
        // at 0, gets 1.
        clip.length = end >= shortest ? end : 1;
        // A written length may cut off frames, but not events.
        if (const auto length = fields.find("length")) clip.length = length->number(shortest, longest);
        if (!clip.signals.empty() && clip.signals.back().time > clip.length) source.fail("an event lies after the end");

        std::map<int, Curve> curves;
        for (Frames& frames : timelines) {
            // Both readers put frames[0] at time 0, so the added frame makes a loop end as it
            // began: frames at 0 and 0.5 in a clip of length 1 get a third at 1 with the pose of
            // the first.
            if (clip.loops && frames.back().time < clip.length)
                frames.push_back({clip.length, frames[0].pose, frames[0].ease});
            addCurves(frames, curves);
        }
        for (auto& entry : curves) clip.curves.push_back(std::move(entry.second));
        // Needs the final length, which stands in for a missing fifth number.
        for (const Place& wobble : fields.membersOf("wobble")) readWobble(wobble, clip);
        if (const auto with = fields.find("with"))
            for (const Place& name : with->oneOrMore()) addLayer(name, clip, depth);
        // Speed and mirroring rework the clip's own data and come last for that reason. The layers
        // are shared with other clips and stay as they are.
        if (const auto speed = fields.find("speed")) speedUp(clip, speed->number(0.01f, 100));
        if (fields.flag("mirror")) mirror(clip);
        return clip;
    }

    // Each key starts from the base pose and not from the key before it, unless it says "keep".
    Frames readKeys(std::vector<Place> keys, const Pose& base, std::optional<Ease> ease, Clip& clip) {
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return timeOf(a) < timeOf(b); });
        // The base stands at 0 until a key at 0 replaces it, so frames.back() exists for the first
        // key too.
        Frames frames{{0, base, ease}};
        for (const Place& key : keys) {
            Frame frame{timeOf(key), base, ease};
            for (const Place& piece : key.oneOrMore()) {
                if (!piece.isObject()) continue;
                frame.ease = readEase(piece.find("ease"), frame.ease);
                if (const auto event = piece.find("event")) clip.signals.push_back({frame.time, event->text()});
                // Has to come before the key's own pose is read, which then changes just the
                // channels it sets.
                if (const auto keep = piece.find("keep"); keep && keep->flag()) frame.pose = frames.back().pose;
            }
            poses_.read(key, frame.pose, true);
            draft_.spend(frame.pose.size());
            // A key at the time of the last frame replaces it, as "0" does with the starting
            // frame, or "0.50" with "0.5". Any "keep" has copied the old frame by now.
            if (frame.time == frames.back().time) frames.pop_back();
            frames.push_back(std::move(frame));
        }
        return frames;
    }

    // A list holds [time, value] or [time, value, ease] entries. An object has times as its keys,
    // and its "ease" applies to all of them. The curve's own key names the property, as a member
    // of a pose does.
    Frames readCurve(const Place& curve, const Pose& base, std::optional<Ease> ease) {
        Frames frames;
        const auto add = [&](float time, const Place& value, std::optional<Ease> arrival) {
            frames.push_back({time, {}, arrival});
            poses_.readProperty(curve.key(), value, frames.back().pose);
            draft_.spend(frames.back().pose.size());
        };
        if (curve.isList()) {
            for (const Place& key : curve.oneOrMore()) {
                const auto items = key.items(2, 3);
                add(items[0].number(0, longest), items[1], items.size() == 3 ? readEase(items[2], ease) : ease);
            }
        } else {
            ease = readEase(curve.find("ease"), ease);
            for (const Place& key : curve.members())
                if (key.key() != "ease") add(timeOf(key), key, ease);
        }
        if (frames.empty()) curve.fail("the curve has no keys");
        std::stable_sort(frames.begin(), frames.end(), [](auto& a, auto& b) { return a.time < b.time; });
        // A curve that starts late gets a frame at 0 from the base pose: if the first key is at
        // 0.5 and the base sets the channel to 10, the curve begins with 10. A channel that the
        // base lacks has no value there.
        if (frames[0].time > 0) {
            Frame start{0, {}, ease};
            for (const auto& entry : frames[0].pose)
                if (const auto set = base.find(entry.first); set != base.end()) start.pose.insert(*set);
            frames.insert(frames.begin(), std::move(start));
        }
        return frames;
    }

    // Makes a curve for each channel that at least one frame sets. A frame that lacks the channel
    // still gives a key, but one without a value.
    void addCurves(const Frames& frames, std::map<int, Curve>& curves) {
        std::set<int> channels;
        for (const Frame& frame : frames)
            for (const auto& entry : frame.pose) channels.insert(entry.first);
        draft_.spend(channels.size() * frames.size());
        for (const int channel : channels) {
            Curve curve{channel, rig_.blendOf(channel), {}};
            auto& keys = curve.keys;
            for (const Frame& frame : frames) {
                const auto set = frame.pose.find(channel);
                keys.push_back(
                    {frame.time, set == frame.pose.end() ? std::nullopt : std::optional(set->second), frame.ease});
            }
            while (keys.size() > 1 && keys.back().value == keys.end()[-2].value) keys.pop_back();
            // Repeats at the end are gone by now: the values 0, 5, 5 leave 0, 5, and a channel
            // that does not change keeps its first key alone.
            curves[channel] = std::move(curve);
        }
    }

    // Takes a list of one to five numbers, or a single number that counts as the first of them.
    void readWobble(const Place& place, Clip& clip) {
        const auto items = place.isList() ? place.items(1, 5) : place.oneOrMore();
        const auto item = [&](std::size_t i, float otherwise) {
            return i < items.size() ? items[i].number() : otherwise;
        };
        // The channel is a placeholder until the loop below, since one place can yield several
        // wobbles: "scale" gives one for each axis.
        Wobble wobble{0, item(0, 0), item(1, 1), item(2, 0), item(3, 0), item(4, clip.length)};
        if (wobble.to - wobble.from < shortest) place.fail("the wobble ends before it starts");
        for (const int channel : wobblingChannels(place)) {
            wobble.channel = channel;
            clip.wobbles.push_back(wobble);
        }
    }

    // "arm.x" splits at its last dot, unless a bone bears that whole name. A name without a
    // property means rotation, and ".x" has "." as its target. "alpha" looks for a slot, the
    // others for a bone.
    std::vector<int> wobblingChannels(const Place& place) const {
        const std::string_view name = place.key();
        const auto dot = rig_.boneIndices.contains(name) ? name.npos : name.rfind('.');
        const std::string_view target = dot == 0 ? "." : name.substr(0, dot);
        const std::string_view property = dot == name.npos ? "rot" : name.substr(dot + 1);
        if (property == "alpha") return {rig_.channel(draft_.slot(target, place), Alpha)};
        static const ByName<std::vector<BoneChannel>> ofBones{{"rot", {Rotation}}, {"x", {X}},
                                                              {"y", {Y}},          {"sx", {ScaleX}},
                                                              {"sy", {ScaleY}},    {"scale", {ScaleX, ScaleY}}};
        const auto found = ofBones.find(property);
        if (found == ofBones.end()) place.fail("this property cannot wobble");
        std::vector<int> channels;
        for (const BoneChannel which : found->second)
            channels.push_back(rig_.channel(draft_.bone(target, place), which));
        return channels;
    }

    // Flattens the layers: if a goes with b and b with c, then b already holds c, and a gets c
    // followed by b. The limit therefore counts indirect layers too, and a clip that comes along
    // twice counts twice.
    void addLayer(const Place& name, Clip& clip, std::size_t depth) {
        const auto layer = resolve(sourceOf(name), depth + 1);
        if (!layer) name.fail("that clip has a mistake, or goes along with this one");
        clip.layers.insert(clip.layers.end(), layer->layers.begin(), layer->layers.end());
        clip.layers.push_back(layer);
        if (clip.layers.size() > mostLayers) name.fail("too many clips go along");
    }

    // At a speed of 2, a clip of length 1 lasts 0.5, and its key at 0.4 comes at 0.2.
    static void speedUp(Clip& clip, float speed) {
        clip.length /= speed;
        for (Curve& curve : clip.curves)
            for (Key& key : curve.keys) key.time /= speed;
        for (Signal& signal : clip.signals) signal.time /= speed;
        for (Wobble& wobble : clip.wobbles) {
            wobble.from /= speed;
            wobble.to /= speed;
        }
    }

    // Values are turned before their channel, because Mirror::value goes by the channel of the
    // original side. Keys without a value stay without one.
    void mirror(Clip& clip) const {
        for (Curve& curve : clip.curves) {
            for (Key& key : curve.keys)
                if (key.value) key.value = mirror_.value(curve.channel, *key.value);
            curve.channel = mirror_.channel(curve.channel);
        }
        for (Wobble& wobble : clip.wobbles) {
            wobble.size = mirror_.value(wobble.channel, wobble.size);
            wobble.channel = mirror_.channel(wobble.channel);
        }
    }

    Draft& draft_;
    Rig& rig_;
    // Must be declared before poses_, which is built with it.
    Mirror mirror_;
    PoseReader poses_;
    // Stays unchanged once resolving begins, as references into it are handed along.
    ByName<Place> sources_;
    // Names whose reading has begun, however it ended, so a faulty clip is read and noted once.
    std::set<std::string> tried_;
};

} // namespace

void readClips(Draft& draft) {
    ClipReader(draft).read();
}

} // namespace nursery::rigs
