#pragma once

#include <vector>

#include "engine/draw/Graphics.h"

namespace lumo {

/// Sends out copies of a picture from random points of its object's box: rain, seeds on the wind.
class ParticleSystem : public Component {
public:
    struct Particle {
        /// In the object's pixels.
        Vec2 position;
        Vec2 velocity;
        /// Seconds left; set it to 0 to end the particle.
        float life;
    };

    PictureRef picture;
    /// Particles a second.
    float rate = 10;
    float lifetime = 2;
    /// Pixels a second, y up; each particle differs by up to `spread` either way.
    Vec2 velocity{0, -600};
    Vec2 spread{0, 0};
    Vec2 gravity{0, 0};

    std::vector<Particle> particles;

    void fields(Fields& field) override;
    void paint(const DrawState& state, Painter& painter) override;

private:
    void onDisable() override { particles.clear(); }
    void onUpdate() override;

    float m_owed = 0;
};

}  // namespace lumo
