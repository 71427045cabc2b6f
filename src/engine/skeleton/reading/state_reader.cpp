/*
 * Fills in the part of a rig that says which clip plays first and how one clip gives way to
 * another. States are clips under another name, so the clips must be in the rig before this runs.
 * Each transition is read in its own attempt, apart from the rest.
 */
#include "engine/skeleton/reading/draft.h"

namespace nursery::rigs {
namespace {

const std::string& stateAt(const Place& place, const Rig& rig) {
    if (!rig.clips.contains(place.text())) place.fail("unknown state \"" + place.text() + "\"");
    return place.text();
}

Transition readTransition(const Place& place, const Rig& rig) {
    place.allowKeys({"from", "to", "when", "exit", "mix"});
    Transition transition;
    transition.to = stateAt(place.at("to"), rig);
    if (const auto from = place.find("from")) transition.from = stateAt(*from, rig);
    const auto when = place.find("when");
    if (!when) {
        // Without a condition the exit is 1, unless an `exit` key below replaces it.
        transition.exit = 1;
    } else if (when->isText()) {
        transition.trigger = when->text();
    } else {
        // A flag is kept as 0 or 1 and a number loses its fraction, so 2.7 becomes 2.
        for (const Place& value : when->members())
            transition.values[value.key()] = value.isBool() ? int(value.flag()) : int(value.number());
    }
    if (const auto exit = place.find("exit")) transition.exit = exit->number(0, 1000);
    if (const auto mix = place.find("mix")) transition.mix = mix->number(0, 60);
    return transition;
}

} // namespace

void readStates(Draft& draft) {
    Rig& rig = draft.rig;
    const Place& base = draft.files.front();
    draft.attempt([&] {
        if (const auto start = base.find("start")) {
            // An explicit null leaves the start state alone and also keeps the first clip from
            // being taken.
            if (!start->isNull()) rig.startState = stateAt(*start, rig);
        } else if (const auto clips = base.membersOf("clips"); !clips.empty()) {
            rig.startState = clips.front().key();
        }
    });
    for (const Place& file : draft.files)
        if (const auto transitions = file.find("transitions"))
            for (const Place& transition : transitions->oneOrMore())
                draft.attempt([&] { rig.transitions.push_back(readTransition(transition, rig)); });
}

} // namespace nursery::rigs
