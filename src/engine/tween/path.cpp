/*
 * Moves a node along a smooth curve through its waypoints. When the run begins, it cuts the curve
 * into short straight steps and notes the distance from the start to each point. Each update turns
 * the eased share of time into a distance and looks up the step it falls in, so the pace doesn't
 * depend on how far apart the waypoints lie.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tween_run.h"

namespace nursery::tween {
namespace {

constexpr int stepsPerStretch = 24;

/// A point of the curve between `b` and `c`.
Vec2 catmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

class PathRun final : public ProgressRun {
public:
    PathRun(Node& node, std::vector<Vec2> waypoints, Facing facing)
        : node_(node), waypoints_(std::move(waypoints)), facing_(facing) {}

private:
    void begin() override {
        std::vector<Vec2> knots{node_.worldPosition()};
        for (Vec2 waypoint : waypoints_) {
            // Offsets count from the start, not from the waypoint before: from (5, 0), offsets (1,
            // 0) and (2, 0) give (6, 0) and (7, 0).
            if (relative) waypoint += knots.front();
            if (glm::distance(waypoint, knots.back()) > 1e-4f) knots.push_back(waypoint);
        }
        const int last = int(knots.size()) - 1;
        // The end knots repeat, so that the first and last stretch also have four points.
        const auto knot = [&](int i) { return knots[std::clamp(i, 0, last)]; };
        points_ = {knots.front()};
        distances_ = {0};
        for (int i = 0; i < last; ++i) {
            for (int step = 1; step <= stepsPerStretch; ++step) {
                const float t = float(step) / stepsPerStretch;
                const Vec2 point = catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), t);
                distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
                points_.push_back(point);
            }
        }
        applySpeed(distances_.back());
    }

    void apply(float share, float /*laps*/) override {
        // With no waypoint away from the start there is no step to look up, and the node stays
        // put.
        if (points_.size() < 2) return;
        const float distance = eased(ease, share) * distances_.back();
        // Leaving out both end entries keeps `next` between 1 and the last index. An ease that
        // overshoots then carries on in a straight line along the first or last step.
        const auto next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
        const Vec2 heading = points_[next] - points_[next - 1];
        const float span = std::max(distances_[next] - distances_[next - 1], 1e-6f);
        node_.setWorldPosition(points_[next - 1] + heading * (distance - distances_[next - 1]) / span);
        if (facing_ == Facing::SideScroller) face(heading);
    }

    void face(Vec2 heading) {
        // Rotation and scale are relative to the parent, so the heading must be too.
        if (node_.parent()) heading = node_.parent()->toWorld().inverse().direction(heading);
        const float side = heading.x < 0 ? -1 : 1;
        node_.scale.x = std::abs(node_.scale.x) * side;
        node_.rotation = std::atan2(heading.y * side, heading.x * side) / radiansPerDegree;
    }

    Node& node_;
    std::vector<Vec2> waypoints_;
    Facing facing_;
    /// The curve as short straight steps, and how far along it each point lies.
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

} // namespace

Tween path(Node& node, std::vector<Vec2> waypoints, float seconds, Facing facing) {
    return Tween(launch(std::make_shared<PathRun>(node, std::move(waypoints), facing), node, seconds));
}

} // namespace nursery::tween
