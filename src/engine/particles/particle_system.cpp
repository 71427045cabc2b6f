/*
 * Moves every live system once a frame through `advanceAll`: particles fly and age, the expired
 * go, new ones come, and the trigger takes those that touch it. Depending on `worldSpace`,
 * particles are stored in the world or in the node's space; `placeOf` turns either into a world
 * transform, which drawing, `positions` and the trigger test share. Enabling registers a system
 * for the run, and disabling also drops its particles. Settings are read afresh as particles fly
 * and are drawn, so changes to them reach living particles too, except for what each drew at
 * birth.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/dice.h"
#include "engine/graphics/batch.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

constexpr float fullTurn = 360 * radiansPerDegree;

/// The run's enabled systems.
using LiveSystems = std::vector<ParticleSystem*>;

float drawFrom(Spread spread) {
    return spread.low == spread.high ? spread.low : dice::real(spread.low, spread.high);
}

Vec2 unitAt(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// A point within a square or a disc that is one unit across.
Vec2 scatter(bool round) {
    // The square root spreads points evenly over the disc: a quarter of them fall within half the
    // radius, as a quarter of the area does. Without it they would crowd the middle.
    const float a = dice::value(), b = dice::value();
    return round ? unitAt(a * fullTurn) * std::sqrt(b) / 2.0f : Vec2(a, b) - 0.5f;
}

float sample(const std::vector<float>& curve, float share) {
    if (curve.size() < 2) return curve.empty() ? 1 : curve[0];
    const float along = std::min(share, 1.0f) * float(curve.size() - 1);
    // For {0, 1, 0} at 0.75, `along` is 1.5, so the result lies halfway between the second and
    // third values: 0.5. At a share of 1 the index stops one short of the last, and the mix
    // reaches the last value in full.
    const std::size_t i = std::min(std::size_t(along), curve.size() - 2);
    return glm::mix(curve[i], curve[i + 1], along - float(i));
}

} // namespace

std::vector<ParticleSystem*> ParticleSystem::family() const {
    return node().getAllInChildren<ParticleSystem>();
}

void ParticleSystem::begin() {
    // A system that is already emitting keeps its clock, so playing twice does not replay its
    // bursts.
    if (emitting_ || !isEnabled() || !node().isActiveInTree()) return;
    emitting_ = true;
    time_ = 0;
    owed_ = 0;
}

void ParticleSystem::play() {
    for (ParticleSystem* system : family()) system->begin();
}

void ParticleSystem::restart() {
    // `begin` ignores a system that is still emitting, so stopping has to come first for the clock
    // to return to zero.
    stop();
    clear();
    play();
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : family()) system->emitting_ = false;
}

void ParticleSystem::clear() {
    for (ParticleSystem* system : family()) system->particles_.clear();
}

bool ParticleSystem::isPlaying() const {
    const auto systems = family();
    return std::any_of(systems.begin(), systems.end(),
                       [](const ParticleSystem* system) { return system->emitting_ || !system->particles_.empty(); });
}

std::vector<Vec2> ParticleSystem::positions() const {
    const Affine toWorld = node().toWorld();
    std::vector<Vec2> places;
    for (const Particle& particle : particles_) places.push_back(placeOf(particle, toWorld).origin);
    return places;
}

void ParticleSystem::onEnable() {
    perRun<LiveSystems>().push_back(this);
    if (settings.playOnEnable) begin();
}

void ParticleSystem::onDisable() {
    std::erase(perRun<LiveSystems>(), this);
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::advanceAll() {
    if (gameTime::delta() <= 0) return;
    // A copy: trigger callbacks switch systems on and off.
    for (ParticleSystem* system : LiveSystems(perRun<LiveSystems>()))
        if (system->isActiveAndEnabled()) system->advance(gameTime::delta());
}

void ParticleSystem::advance(float delta) {
    // Old particles move and expire before new ones come. That frees room under `maxParticles`,
    // and a newcomer, which `emit` has already flown for its part of the frame, is not moved
    // twice.
    for (Particle& particle : particles_) fly(particle, delta);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) emitDue(delta);
    if (trigger && trigger->isActiveAndEnabled()) popTriggered();
}

void ParticleSystem::emitDue(float delta) {
    // The window includes its start but not its end: a burst at 0 goes off in the round's first
    // frame, and one that falls on the border of two frames goes off once.
    for (const auto& burst : settings.bursts)
        if (burst.at >= time_ && burst.at < time_ + delta) emit(burst.count, 0);
    // The fraction waits for later frames. At 35 a second and 60 frames a second, 0.58 is owed
    // after one frame and nothing comes; after two it is 1.17, so one comes and 0.17 stays.
    owed_ += settings.rate * delta;
    const int due = int(owed_);
    owed_ -= float(due);
    emit(due, delta);

    time_ += delta;
    if (time_ < settings.duration) return;
    // Time past the end is dropped rather than carried over, since a round that began later than 0
    // would miss its bursts at 0.
    time_ = 0;
    emitting_ = settings.loop;
}

void ParticleSystem::emit(int count, float overSeconds) {
    // What goes over the limit is lost, not postponed. The result is negative if the limit has
    // been lowered below the number alive.
    count = std::min(count, settings.maxParticles - int(particles_.size()));
    if (count <= 0) return;
    // In the node's space nothing is transformed at birth; `placeOf` applies the node's transform
    // later.
    const Affine toSpace = settings.worldSpace ? node().toWorld() : Affine{};
    for (int i = 0; i < count; ++i) {
        Particle particle{};
        particle.position = toSpace.point(scatter(settings.roundArea) * settings.area);
        // Each takes its own slice of the directions, so that a burst fans out evenly.
        const float slice = (float(i) + (count > 1 ? dice::real(0.3f, 0.7f) : dice::value())) / float(count);
        // Of four particles over 0 to 360 degrees, the first heads somewhere between 27 and 63; a
        // lone one may take any direction in the range.
        const Vec2 heading =
            unitAt(glm::mix(settings.direction.low, settings.direction.high, slice) * radiansPerDegree);
        particle.velocity = toSpace.direction(heading * drawFrom(settings.speed));
        // The floor matters because age is divided by lifetime when the curves are read.
        particle.lifetime = std::max(drawFrom(settings.lifetime), gameTime::step);
        particle.size = drawFrom(settings.size) * glm::length(toSpace.y);
        particle.rotation = drawFrom(settings.rotation);
        particle.spin = drawFrom(settings.spin);
        particle.swayRate = drawFrom(settings.swayRate);
        particle.flutter = drawFrom(settings.flutter);
        particle.phase = dice::value() * fullTurn;
        particle.color = settings.colors.empty() ? Color::white() : dice::pick(settings.colors);
        particle.sprite = settings.sprites.empty() ? 0 : dice::index(settings.sprites.size());
        // Spread over the frame, so that a fast stream does not come in clumps.
        fly(particle, overSeconds * float(i) / float(count));
        particles_.push_back(particle);
    }
}

void ParticleSystem::fly(Particle& particle, float delta) const {
    particle.age += delta;
    particle.velocity.y -= settings.gravity * delta;
    // Dividing, unlike multiplying by 1 - drag * delta, cannot turn the velocity round in a long
    // frame. A drag of 2 over half a second halves it.
    particle.velocity /= 1 + settings.drag * delta;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
    if (settings.sway == 0) return;
    const float pace = particle.swayRate * fullTurn;
    // This is the slope of a sine of height `sway`, so the steps add up to a swing of about that
    // far. It moves the position alone: drag does not damp it, and `alignToFlight` does not see
    // it.
    particle.position.x += settings.sway * pace * std::cos(particle.phase + particle.age * pace) * delta;
}

void ParticleSystem::popTriggered() {
    const Affine toWorld = node().toWorld();
    const Vec2 centre = trigger->worldBounds().centre();
    std::vector<Vec2> popped;
    std::erase_if(particles_, [&](const Particle& particle) {
        // A particle counts as a disc; its point nearest to the collider's middle decides.
        const Affine place = placeOf(particle, toWorld);
        const float radius = spriteOf(particle).bounds.size().y * glm::length(place.y) / 2;
        const float distance = glm::distance(place.origin, centre);
        // From 4 units away with a radius of 1, the tested point lies a quarter of the way to the
        // middle. A disc that covers the middle tests the middle itself, which also avoids
        // dividing by a zero distance.
        if (!trigger->contains(distance <= radius ? centre : glm::mix(place.origin, centre, radius / distance)))
            return false;
        popped.push_back(place.origin);
        return true;
    });
    // Called once, after the pass over the particles has ended, so a handler that clears or
    // restarts the system does not change the list under it.
    if (!popped.empty()) faults::guarded([&] { onTrigger(popped); });
}

Affine ParticleSystem::placeOf(const Particle& particle, const Affine& toWorld) const {
    Vec2 size(particle.size * sample(settings.sizeOverLife, particle.age / particle.lifetime));
    // The cosine narrows the sprite to a line and then mirrors it, as if its back came into view.
    if (particle.flutter != 0) size.x *= std::cos(particle.phase + particle.age * particle.flutter * fullTurn);
    float rotation = particle.rotation;
    if (settings.alignToFlight) rotation += std::atan2(particle.velocity.y, particle.velocity.x) / radiansPerDegree;
    const Affine place = Affine::of(particle.position, rotation, size);
    return settings.worldSpace ? place : toWorld * place;
}

const Sprite& ParticleSystem::spriteOf(const Particle& particle) const {
    static const Sprite none;
    // The list may have become shorter since the particle chose: index 5 among three sprites now
    // shows the one at 2.
    return settings.sprites.empty() ? none : settings.sprites[particle.sprite % settings.sprites.size()];
}

void ParticleSystem::draw(Batch& batch, const Affine& toWorld) {
    for (const Particle& particle : particles_) {
        Color tint = particle.color * color;
        tint.a *= sample(settings.alphaOverLife, particle.age / particle.lifetime);
        batch.sprite(spriteOf(particle), placeOf(particle, toWorld), tint);
    }
}

} // namespace nursery
