#include "playtest/random_player.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace nursery {
namespace {

constexpr pointer::Finger finger = 0, secondFinger = 1;

bool leaves(const Target& target) {
    return target.name == "back" || target.name == "home" || target.name == "yes";
}

} // namespace

void RandomPlayer::act() {
    if (chance(45)) {
        hold(aim(), chance(85) ? between(0, 0.15f) : between(0.5f, 3));
    } else {
        drag();
    }
    wait(chance(90) ? between(0, 0.5f) : between(1, 5));
}

bool RandomPlayer::findWayOut() {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the active name changes below.
    const std::string scene = scenes::activeName();
    const double until = gameTime::realNow() + 120;
    while (scenes::activeName() == scene && gameTime::realNow() < until) {
        auto targets = game_.targets();
        const auto keepIfAny = [&](auto wanted) {
            if (std::any_of(targets.begin(), targets.end(), wanted)) std::erase_if(targets, std::not_fn(wanted));
        };
        keepIfAny([](const Target& target) { return target.kind == Target::Kind::Ui; });
        if (chance(70)) keepIfAny([](const Target& target) { return leaves(target) || target.name == "close"; });
        if (!targets.empty()) hold(targets[dice_() % targets.size()].rect.centre(), 0.05f);
        wait(1.5f);
    }
    return scenes::activeName() != scene;
}

Vec2 RandomPlayer::anywhere() {
    return {between(0, screen::windowSize().x), between(0, screen::windowSize().y)};
}

Vec2 RandomPlayer::aim() {
    auto targets = game_.targets();
    if (!chance(restlessness)) std::erase_if(targets, leaves);
    if (targets.empty() || chance(15)) return anywhere();

    // A name first, so that seventy soap zones draw the eye no more than the one bar of soap.
    std::map<std::string, std::vector<Rect>> kinds;
    for (const Target& target : targets) kinds[target.name].push_back(target.rect);
    const auto& rects = std::next(kinds.begin(), long(dice_() % kinds.size()))->second;
    const Rect& rect = rects[dice_() % rects.size()];
    return rect.min + rect.size() * Vec2{between(0.15f, 0.85f), between(0.15f, 0.85f)};
}

void RandomPlayer::wait(float seconds) {
    for (long frames = std::lround(seconds / gameTime::step); frames > 0; --frames) step();
}

void RandomPlayer::hold(Vec2 pixel, float seconds) {
    game_.engine().fingerDown(finger, pixel);
    wait(seconds);
    if (chance(3)) disturb();
    game_.engine().fingerUp(finger);
    step();
}

void RandomPlayer::glide(Vec2 from, Vec2 to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        game_.engine().fingerMove(finger, glm::mix(from, to, float(frame) / float(frames)));
        step();
    }
}

void RandomPlayer::drag() {
    const Vec2 from = aim();
    game_.engine().fingerDown(finger, from);
    step();
    const Vec2 to = aim();
    glide(from, to, int(between(2, 30)));
    if (chance(8)) disturb();

    Vec2 at = to;
    for (int strokes = chance(35) ? int(between(4, 40)) : 0; strokes > 0; --strokes) {
        const Vec2 next = to + Vec2{between(-130, 130), between(-110, 110)};
        glide(std::exchange(at, next), next, 7);
    }
    game_.engine().fingerUp(finger);
    step();
}

void RandomPlayer::disturb() {
    Engine& engine = game_.engine();
    if (chance(60)) {
        engine.fingerDown(secondFinger, aim());
        step();
        engine.fingerMove(secondFinger, anywhere());
        step();
        engine.fingerUp(secondFinger);
    } else if (chance(50)) {
        pointer::cancel();
    } else {
        engine.setPaused(true);
        step();
        engine.setPaused(false);
    }
    step();
}

} // namespace nursery
