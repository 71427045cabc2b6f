#pragma once

#include "engine/graphics/renderer.h"
#include "engine/particles/particle_settings.h"

namespace nursery {

/// Emits, moves and draws particles. Playing, stopping and clearing also reach the systems below its node.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// May be changed at any time, as in `settings.rate = 35`.
    ParticleSettings settings;
    /// Tints every particle, living ones too.
    Color color;

    /// Particles that touch this collider while it is enabled end, and `onTrigger` gets their places in the world.
    Ref<Collider> trigger;
    Action<const std::vector<Vec2>&> onTrigger;

    /// Begins to emit, unless it is emitting or inactive.
    void play();
    /// Clears, and plays from the start.
    void restart();
    /// Stops emitting; the particles live out their time.
    void stop();
    /// Removes the particles.
    void clear();
    /// Emitting, or with particles alive.
    bool isPlaying() const;

    /// For the particles to come.
    void setStartColor(Color start) { settings.colors = {start}; }
    /// For all particles.
    void setSprite(Sprite sprite) { settings.sprites = {std::move(sprite)}; }

    /// Where this system's own particles are in the world.
    std::vector<Vec2> positions() const;

    void onEnable() override;
    void onDisable() override;
    void draw(Batch& batch, const Affine& toWorld) override;

    /// The frame's phase.
    static void advanceAll();

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin, swayRate, flutter, phase;
        Color color;
        int sprite;
    };

    std::vector<ParticleSystem*> family() const;
    void begin();
    void advance(float delta);
    void emitDue(float delta);
    void emit(int count, float overSeconds);
    void fly(Particle& particle, float delta) const;
    void popTriggered();
    Affine placeOf(const Particle& particle, const Affine& toWorld) const;
    const Sprite& spriteOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;
};

} // namespace nursery
