/*
 * Emits particles and works out their flight from their birth. Each update advances the emitter's
 * own clock, removes expired particles and then emits what the rate and a pending burst call for.
 * Nothing is moved from frame to frame: `AddQuads` computes place, size and colour from age alone,
 * so changed gravity, drag, sizes or colours also affect particles already in the air.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace magpie {
namespace {

constexpr int kMaxParticles = 1000;

} // namespace

void ParticleEmitter::Play() {
    emitting_ = played_ = true;
    startedAt_ = clock_;
    // The burst waits for the update, since a fresh copy is often moved into place after it is enabled.
    burstOwed_ = settings.burst;
}

void ParticleEmitter::Emit(int count) {
    const Vec3 origin = Owner().Position();
    const Quat rotation = Owner().Rotation();
    // Seeding from the position makes emitters in different places differ, without touching shared
    // randomness.
    if (noise_ == 0) noise_ = std::uint32_t(std::hash<float>{}(origin.x * 7 + origin.y * 13 + origin.z * 29));
    const auto varied = [this] { return 1 + settings.variation * (Roll() * 2 - 1); };
    const auto around = [this] { return AngleAxis(Roll() * 360, kUp) * kForward; };

    // With 990 in the air, a request for 50 yields 10.
    for (count = std::min(count, kMaxParticles - ParticleCount()); count > 0; --count) {
        // Picking the cosine evenly, not the angle, spreads directions evenly over the cone
        // instead of crowding them at its axis.
        const float rise = Lerp(1.f, std::cos(Radians(settings.spread)), Roll());
        const Vec3 direction = kUp * rise + around() * std::sqrt(std::max(0.f, 1 - rise * rise));
        // The square root spreads the starts evenly over the disc; without it they would crowd the
        // centre.
        const float distance = settings.radius * std::sqrt(Roll());
        particles_.push_back({origin + rotation * around() * distance, rotation * direction * settings.speed * varied(),
                              clock_, settings.lifetime * varied(), varied()});
    }
}

void ParticleEmitter::OnEnable() {
    Effect::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnUpdate() {
    clock_ += Time::Delta();
    std::erase_if(particles_, [this](const Particle& particle) { return clock_ - particle.born >= particle.lifetime; });
    if (emitting_) {
        owed_ += settings.rate * Time::Delta();
        const int due = int(owed_);
        // The fraction is carried over: at 2.5 particles an update, it emits 2, then 3.
        owed_ -= float(due);
        if (const int count = due + std::exchange(burstOwed_, 0)) Emit(count);
        // Tested after emitting, so even a duration of 0 lets the burst out.
        emitting_ = settings.loop || clock_ - startedAt_ < settings.duration;
    }
    // `played_` spares an emitter that is still waiting for its first `Play`.
    if (settings.destroyWhenDone && played_ && !IsPlaying()) Owner().Destroy();
}

void ParticleEmitter::OnDisable() {
    Effect::OnDisable();
    Stop();
    Clear();
}

void ParticleEmitter::AddQuads(QuadList& quads) const {
    for (const Particle& particle : particles_) {
        const float age = clock_ - particle.born;
        // This is the decaying speed summed over time: with a drag of 2, one second carries a
        // particle 0.43 times its speed, and it never gets beyond half.
        const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
        const Vec3 position = particle.origin + particle.velocity * coasted - kUp * (settings.gravity * age * age / 2);
        const float progress = age / particle.lifetime;
        const float half = Lerp(settings.startSize, settings.endSize, progress) * particle.scale / 2;
        quads.Add(position, quads.right * half, quads.up * half,
                  Lerp(settings.startColor, settings.endColor, progress));
    }
}

MaterialPtr ParticleEmitter::DefaultMaterial() const {
    return MakeMaterial({.shader = Shader::Unlit,
                         .texture = settings.texture ? settings.texture : Texture::SoftDot(),
                         .blend = settings.blend});
}

float ParticleEmitter::Roll() {
    noise_ = noise_ * 1664525u + 1013904223u;
    // The upper 24 bits are the better mixed ones and fit a float exactly, so the result stays
    // below 1.
    return float(noise_ >> 8) / float(1 << 24);
}

} // namespace magpie
