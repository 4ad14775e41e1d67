#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Math.h"
#include "engine/platform/Pixels.h"

namespace lumo {

/// The few drawing operations that the renderer needs. Colours are premultiplied.
class Gpu {
public:
    /// 0 is plain white.
    using Texture = unsigned;

    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Color color;
    };

    /// `Test` draws where the stencil equals `State::level`. There `Raise` and `Lower` draw nothing, but change the
    /// stencil by one where the texture is at least half opaque.
    enum class Stencil { Off, Test, Raise, Lower };

    struct State {
        Texture texture = 0;
        bool blend = true;
        /// Left, bottom, right and top in pixels.
        glm::ivec4 scissor{0, 0, 0, 0};
        Stencil stencil = Stencil::Off;
        int level = 0;

        bool operator==(const State&) const = default;
    };

    /// The next `vertexCount` vertices, as triangles.
    struct Batch {
        State state;
        int vertexCount = 0;
    };

    virtual ~Gpu() = default;
    virtual Texture createTexture(const TextureImage& image) = 0;
    /// Takes effect after the next frame, whose batches may still name the texture.
    virtual void destroyTexture(Texture texture) = 0;
    virtual void drawFrame(glm::ivec2 size, Color background, std::span<const Vertex>, std::span<const Batch>) = 0;
    /// The frame drawn last.
    virtual Pixels readFrame() = 0;
};

}  // namespace lumo
