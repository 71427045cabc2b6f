/*
 * Reads poses, which are maps from channels to values, from names, lists and objects. Construction
 * gathers the named poses of all files and then resolves each, so that references work in any
 * order and mistakes in unused poses are noted too. Reading an object sends its members through
 * readProperty, which settles the target and the property and writes the channels. Named poses and
 * reaches go through merge, which keeps a limb from having two reaches.
 */
#include "engine/skeleton/reading/pose_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace nursery::rigs {
namespace {

constexpr int mostDepth = 32;
/// How far `over` and `under` put a slot from its neighbour's place in the order.
constexpr float beside = 0.25f;

// Lets a value stand without its property: 30 is a rotation, [1, 2] a position, true an activity,
// and a text or null what to show.
std::string_view shortFormOf(const Place& value) {
    if (value.isNumber()) return "rot";
    if (value.isList()) return "pos";
    return value.isBool() ? "active" : "show";
}

} // namespace

PoseReader::PoseReader(Draft& draft, const Mirror& mirror) : draft_(draft), rig_(draft.rig), mirror_(mirror) {
    draft.forEach("poses", [&](const Place& place) { named_.emplace(place.key(), Named{place}); });
    for (auto& entry : named_) resolve(entry.second);
}

// Later items of a list go over earlier ones. A text names a pose, and "~" before it asks for its
// mirror image. Anything else must be an object.
void PoseReader::read(const Place& place, Pose& pose, bool isKey) {
    draft_.spend(1);
    if (place.isList()) {
        for (const Place& item : place.oneOrMore()) read(item, pose, isKey);
    } else if (place.isText()) {
        const std::string_view name = place.text();
        if (!name.starts_with('~')) return merge(resolve(find(name, place)), pose);
        // Built apart and merged as a whole, so that mirrored reaches also push out older ones of
        // the same limb.
        Pose image;
        for (const auto& [channel, value] : resolve(find(name.substr(1), place)))
            image[mirror_.channel(channel)] = mirror_.value(channel, value);
        merge(image, pose);
    } else {
        // Read ahead of the members, wherever it stands, so that they change the pose they build
        // on. isKey is not passed on, so "ease", "event" and "keep" are skipped only in the key
        // itself.
        if (const auto base = place.find("pose")) read(*base, pose);
        for (const Place& member : place.members()) {
            const std::string& key = member.key();
            if (key == "pose" || (isKey && (key == "ease" || key == "event" || key == "keep"))) continue;
            readProperty(key, member, pose);
        }
    }
}

// Values of `upper` win, and channels it does not set stay as they were.
void PoseReader::merge(const Pose& upper, Pose& pose) const {
    draft_.spend(upper.size());
    // A limb reaches for one point only, in whichever space.
    const int firstReach = rig_.channel(0, ReachWeight);
    const auto tipOf = [&](int channel) { return rig_.reaches[rig_.ownerOf(channel).index].tip; };
    std::set<int> tips;
    // If `upper` holds a hand's reach in the space of the head, the hand's older reach in the
    // space of the body is erased, with its weight and point.
    for (auto reach = upper.lower_bound(firstReach); reach != upper.end(); ++reach) tips.insert(tipOf(reach->first));
    for (auto old = pose.lower_bound(firstReach); old != pose.end() && !tips.empty(); draft_.spend(1))
        old = tips.contains(tipOf(old->first)) ? pose.erase(old) : std::next(old);
    for (const auto& [channel, value] : upper) pose[channel] = value;
}

const Pose& PoseReader::resolve(Named& named) {
    // A pose is read once; later calls get the stored result.
    if (named.pose) return *named.pose;
    // Fails in the pose that asked, not in this one. Since `reading` is not set yet, a pose
    // refused for its depth can still be resolved later.
    if (named.reading || depth_ == mostDepth) named.place.fail("the pose builds on itself, or on too many others");
    named.reading = true;
    ++depth_;
    Pose pose;
    // After a mistake, what was read up to that point is kept as the pose. As attempt catches the
    // error, depth_ is still lowered.
    draft_.attempt([&] { read(named.place, pose); });
    --depth_;
    return named.pose.emplace(std::move(pose));
}

PoseReader::Named& PoseReader::find(std::string_view name, const Place& from) {
    // One that is being read is passed over, so a file's "sit" can build on the base file's.
    Named* best = nullptr;
    const auto [first, end] = named_.equal_range(name);
    if (first == end) from.fail(fmt::format("unknown pose \"{}\"", name));
    for (auto entry = first; entry != end; ++entry) {
        Named& named = entry->second;
        // `reading` stays set after the pose is done, so both have to be tested.
        if (named.reading && !named.pose) continue;
        // Takes the first candidate, unless one from the asking file follows.
        if (!best || named.place.file() == from.file()) best = &named;
    }
    // If all of them are being read, the first is returned, and resolve then fails on it.
    return best ? *best : first->second;
}

// "arm.rot" splits at its last dot, unless a bone bears the whole name. Without a property, an
// object gives several by its keys, and any other value goes by its short form.
void PoseReader::readProperty(std::string_view name, const Place& value, Pose& pose) {
    const auto dot = name.rfind('.');
    if (dot != name.npos && !rig_.boneIndices.contains(name)) {
        // An animator's own node is ".", and its scale may be written ".scale".
        readProperty(dot == 0 ? "." : name.substr(0, dot), name.substr(dot + 1), value, pose);
    } else if (value.isObject()) {
        for (const Place& member : value.members()) readProperty(name, member.key(), member, pose);
    } else {
        readProperty(name, shortFormOf(value), value, pose);
    }
}

void PoseReader::readProperty(std::string_view target, std::string_view property, const Place& value, Pose& pose) {
    // The target is looked up when a property calls for it, so the same name can stand for a bone
    // in one property and a slot in another.
    const auto bone = [&](BoneChannel which, float to) { pose[rig_.channel(draft_.bone(target, value), which)] = to; };
    const auto slot = [&](SlotChannel which, float to) { pose[rig_.channel(draft_.slot(target, value), which)] = to; };
    if (property == "rot") return bone(Rotation, value.number());
    if (property == "x") return bone(X, value.number());
    if (property == "y") return bone(Y, value.number());
    // Scales are stored as the difference from 1: a written 1 becomes 0, and 2 becomes 1.
    if (property == "sx") return bone(ScaleX, value.number() - 1);
    if (property == "sy") return bone(ScaleY, value.number() - 1);
    // Only the sign counts, and zero is taken as positive.
    if (property == "bend") return bone(Bend, value.number() < 0 ? -1 : 1);
    if (property == "reach") return readReach(draft_.bone(target, value), value, pose);
    if (property == "show") return slot(Show, float(draft_.attachment(value)));
    if (property == "alpha") return slot(Alpha, value.number(0, 1));
    if (property == "active") return slot(Active, value.flag());
    if (property == "over" || property == "under") {
        // Next to slot 3, "over" gives 3.25 and "under" 2.75.
        const float order = float(draft_.slot(value.text(), value)) + (property == "over" ? beside : -beside);
        readOrder(target, order, value, pose);
    } else if (property == "pos") {
        bone(X, value.point().x);
        bone(Y, value.point().y);
    } else if (property == "scale") {
        bone(ScaleX, value.factors().x - 1);
        bone(ScaleY, value.factors().y - 1);
    } else if (property == "color") {
        const Color color = value.color();
        slot(Red, color.r);
        slot(Green, color.g);
        slot(Blue, color.b);
    } else {
        value.fail(fmt::format("unknown property \"{}\"", property));
    }
}

// Moves the slots on the target bone and on the bones below it, as well as a slot of the same
// name, all to one order.
void PoseReader::readOrder(std::string_view target, float order, const Place& place, Pose& pose) const {
    const int moved = draft_.bone(target, place);
    for (int slot = 0; slot < int(rig_.slots.size()); ++slot) {
        int bone = rig_.slots[slot].bone;
        // Climbs towards the root. This relies on parents having lower indices than their
        // children: once the index is no longer above `moved`, the climb has either met it or
        // passed it by.
        for (draft_.spend(1); bone > moved; draft_.spend(1)) bone = rig_.bones[bone].parent;
        // Leaves out the neighbour itself, which cannot stand beside its own place.
        if ((bone == moved || rig_.slots[slot].name == target) && slot != std::lround(order))
            pose[rig_.channel(slot, Order)] = order;
    }
}

void PoseReader::readReach(int tip, const Place& value, Pose& pose) {
    const int parent = rig_.bones[tip].parent;
    // The tip needs a bone above it, and one whose limb is 2 needs two.
    if (parent < 0 || (rig_.bones[tip].limb == 2 && rig_.bones[parent].parent < 0))
        value.fail("this bone ends no limb");
    Vec2 point{0};
    int space = 0;
    // Null leaves the point at zero in the space of bone 0 and gives a weight of 0 below. A list
    // without a third item also uses bone 0.
    if (!value.isNull()) {
        const auto items = value.items(2, 3);
        point = {items[0].number(), items[1].number()};
        if (items.size() == 3) space = draft_.bone(items[2].text(), items[2]);
    }
    const int reach = draft_.reach({tip, space});
    // Goes through merge rather than straight into the pose, so that a reach of this tip in
    // another space gives way, also when the new one is null.
    merge({{rig_.channel(reach, ReachWeight), value.isNull() ? 0.0f : 1.0f},
           {rig_.channel(reach, ReachX), point.x},
           {rig_.channel(reach, ReachY), point.y}},
          pose);
}

} // namespace nursery::rigs
