#pragma once

#include "engine/render/Effect.h"

namespace magpie {

/// The recipe of a particle effect. Times are seconds of game time, lengths metres.
struct ParticleSettings {
    float rate = 10;    ///< Particles a second while playing.
    int burst = 0;      ///< Particles at the moment of `Play`.
    float duration = 1; ///< How long it emits unless it loops.
    bool loop = true;
    bool playOnEnable = true;
    bool destroyWhenDone = false; ///< Destroys its object once the last particle has gone.

    float lifetime = 1;
    float speed = 1;
    float spread = 25; ///< Degrees from the object's up axis; 180 is every way.
    float radius = 0;  ///< They start within a level disc of this size.
    float gravity = 0; ///< Downward acceleration; negative rises.
    float drag = 0;    ///< The starting speed decays at this rate.
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    float variation = 0.3f; ///< The fraction by which lifetime, speed and size differ between particles.
    Blend blend = Blend::Additive;
    TexturePtr texture; ///< A soft dot when empty.
};

/// Sprays camera-facing particles into the world. It draws on no shared randomness, so it cannot change a run.
class ParticleEmitter : public Effect {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings initial) : settings(std::move(initial)) {}

    ParticleSettings settings;

    /// Starts from the beginning.
    void Play();
    /// Stops emitting; the particles in the air live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    /// Emitting, or with particles still in the air.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void AddQuads(QuadList& quads) const override;

protected:
    MaterialPtr DefaultMaterial() const override;

private:
    /// Only the birth is kept; the flight follows from it.
    struct Particle {
        Vec3 origin, velocity;
        float born, lifetime, scale;
    };

    float Roll();

    std::vector<Particle> particles_;
    float clock_ = 0;
    float startedAt_ = 0;
    float owed_ = 0;
    int burstOwed_ = 0;
    std::uint32_t noise_ = 0;
    bool emitting_ = false;
    bool played_ = false;
};

} // namespace magpie
