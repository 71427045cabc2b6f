/*
 * Turns a pose into one transform per bone in two passes. The first places every bone from its
 * rest, its channels and its parent; the second takes each limb tip that has a weighted target,
 * turns the bones above it and places the later bones again. `local` keeps the placements that get
 * turned, and `world`, the caller's vector, is rebuilt from them.
 */
#include "engine/skeleton/data/bone_solver.h"

#include <algorithm>
#include <cmath>

namespace nursery::rigs {
namespace {

float degreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) / radiansPerDegree;
}

float signOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// Goes the short way round: from 350 to 10 degrees at half weight adds 10, giving 360 and not 180.
void turnToward(Placement& bone, float degrees, float weight) {
    bone.rotation += std::remainder(degrees - bone.rotation, 360.0f) * weight;
}

/// The bones of one pose while they are being placed.
struct Solver {
    const Rig& rig;
    const Skin& skin;
    const std::map<int, Vec2>& pins;
    std::vector<Affine>& world;
    std::vector<Placement> local;

    Affine parentOf(int bone) const { return rig.bones[bone].parent < 0 ? Affine{} : world[rig.bones[bone].parent]; }

    // Needs each parent to have a lower index than its children. A pin replaces only the origin,
    // so the bone keeps its turn and its children move with it.
    void placeFrom(int first) {
        for (int bone = first; bone < int(local.size()); ++bone) {
            world[bone] = parentOf(bone) * local[bone].affine();
            if (const auto pin = pins.find(bone); pin != pins.end()) world[bone].origin = pin->second;
        }
    }

    /// The bend that points the elbow away from the rig's middle.
    float outwardBend(int upper) const {
        // Judged from the skin's rests and not from the pose, so a limb that swings across the
        // middle does not change sides.
        Vec2 shoulder{0};
        for (int bone = upper; bone > 0; bone = rig.bones[bone].parent)
            shoulder = skin.rests[bone].affine().point(shoulder);
        return signOf(shoulder.x);
    }

    void aim(int tip, Vec2 target, float weight) {
        const int arm = rig.bones[tip].parent;
        const Vec2 way = parentOf(arm).inverse().point(target) - local[arm].at;
        turnToward(local[arm], degreesOf(way) - degreesOf(local[arm].scale * local[tip].at), weight);
        placeFrom(arm);
    }

    void reach(int tip, Vec2 target, float weight, float bend) {
        const int elbow = rig.bones[tip].parent, shoulder = rig.bones[elbow].parent;
        Placement &upper = local[shoulder], &lower = local[elbow];
        const Affine space = parentOf(shoulder);
        const Vec2 way = space.inverse().point(target) - upper.at;
        const Vec2 first = upper.scale * lower.at, second = upper.scale * lower.scale * local[tip].at;
        const float a = glm::length(first), b = glm::length(second);
        if (a * b < 1e-4f) return;

        // The bend fades in with its reach, so an elbow that changes sides passes through straight and never snaps.
        const float asked = std::min(std::abs(bend) / weight, 1.0f);
        // The second sign makes up for a mirrored parent space, where the same angle would put the
        // elbow on the other side.
        const float side = std::lerp(outwardBend(shoulder), signOf(bend), asked) *
                           signOf(space.x.x * space.y.y - space.x.y * space.y.x);
        // The law of cosines gives the elbow's turn away from straight: lengths of 10 and 10 and a
        // distance of 14.14 give 90 degrees. A target out of reach is clamped to a straight limb,
        // since `acos` takes nothing above 1.
        const float fold =
            side * std::acos(std::clamp((glm::dot(way, way) - a * a - b * b) / (2 * a * b), -1.0f, 1.0f));
        const Vec2 folded{a + b * std::cos(fold), b * std::sin(fold)};
        turnToward(upper, degreesOf(way) - degreesOf(first) - degreesOf(folded), weight);
        const float elbowTurn = degreesOf(first) + fold / radiansPerDegree - degreesOf(second);
        turnToward(lower, signOf(upper.scale.x * upper.scale.y) * elbowTurn, weight);
        placeFrom(shoulder);
    }
};

} // namespace

void solveBones(const Rig& rig, const Skin& skin, const std::vector<float>& pose, const std::map<int, Vec2>& pins,
                std::vector<Affine>& bones) {
    bones.resize(rig.bones.size());
    Solver solver{rig, skin, pins, bones, {}};
    solver.local.reserve(bones.size());
    for (int bone = 0; bone < int(bones.size()); ++bone)
        solver.local.push_back(rig.placementIn(pose, bone, skin.rests[bone]));
    solver.placeFrom(0);

    std::map<int, std::vector<int>> reachesOfTip;
    for (int reach = 0; reach < int(rig.reaches.size()); ++reach)
        if (pose[rig.channel(reach, ReachWeight)] > 1e-3f) reachesOfTip[rig.reaches[reach].tip].push_back(reach);

    for (const auto& [tip, reaches] : reachesOfTip) {
        Vec2 sum{0};
        float total = 0;
        for (const int reach : reaches) {
            const float weight = pose[rig.channel(reach, ReachWeight)];
            // The plain point is needed here, because the bone's transform adds an origin that the
            // weight must not scale twice.
            const Vec2 point = Vec2(pose[rig.channel(reach, ReachX)], pose[rig.channel(reach, ReachY)]) / weight;
            sum += bones[rig.reaches[reach].space].point(point) * weight;
            total += weight;
        }
        // Two reaches of 0.5 aim fully at the point midway between theirs; a single one of 0.25
        // turns the limb a quarter of the way to its own.
        if (rig.bones[tip].limb == 1) {
            solver.aim(tip, sum / total, std::min(total, 1.0f));
        } else {
            solver.reach(tip, sum / total, std::min(total, 1.0f), pose[rig.channel(tip, Bend)]);
        }
    }
}

} // namespace nursery::rigs
