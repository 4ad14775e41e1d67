/*
 * Moves, ends and emits particles on each update and paints every one as a copy of the picture.
 * Each particle carries its own position, velocity and remaining life, and painting only reads
 * them.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(ParticleSystem);

void ParticleSystem::fields(Fields& field) {
    field("picture", picture);
    field("rate", rate);
    field("lifetime", lifetime);
    field("velocity", velocity);
    field("spread", spread);
    field("gravity", gravity);
}

void ParticleSystem::onUpdate() {
    const float dt = Time::delta();
    for (Particle& particle : particles) {
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        particle.life -= dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.life <= 0; });

    // The part below one is carried over: at 10 a second and 0.016 s an update, the seventh brings
    // the debt to 1.12, emits one and keeps 0.12.
    for (m_owed += rate * dt; m_owed >= 1; m_owed -= 1) {
        const Vec2 start = object()->box().at({Random::range(0.f, 1.f), Random::range(0.f, 1.f)});
        const Vec2 scatter{Random::range(-spread.x, spread.x), Random::range(-spread.y, spread.y)};
        particles.push_back({start, velocity + scatter, lifetime});
    }
}

void ParticleSystem::paint(const DrawState& state, Painter& painter) {
    constexpr float kFadeTime = 0.2f;
    if (!picture) return;
    for (const Particle& particle : particles) {
        // Fades in and out: with a lifetime of 2, a life of 1.9 or 0.1 gives 0.5. A particle just
        // emitted has alpha 0, which Painter::draw skips.
        const float alpha = std::min({1.f, particle.life / kFadeTime, (lifetime - particle.life) / kFadeTime});
        const Rect box{picture->rect().min + particle.position, picture->rect().max + particle.position};
        painter.draw(state, box, picture.get(), {1, 1, 1, alpha});
    }
}

}  // namespace lumo
