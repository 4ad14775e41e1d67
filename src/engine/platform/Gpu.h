#pragma once

#include <cstdint>
#include <iterator>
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
    /// A texture of this size and `TextureImage::kSmallerLevels` smaller levels, each half the one before, rounded
    /// down, whose pixels are undefined until they are filled.
    virtual Texture reserveTexture(glm::ivec2 size) = 0;
    /// Sets rows `first` to `first + count` of one level, 0 being the largest, from that level's pixels.
    virtual void fill(Texture texture, int level, const Pixels& pixels, int first, int count) = 0;
    /// Reserves one and fills it whole.
    Texture createTexture(const TextureImage& image);
    /// Takes effect after the next frame, whose batches may still name the texture.
    virtual void destroyTexture(Texture texture) = 0;
    virtual void drawFrame(glm::ivec2 size, Color background, std::span<const Vertex>, std::span<const Batch>) = 0;
    /// The frame drawn last.
    virtual Pixels readFrame() = 0;
};

inline Gpu::Texture Gpu::createTexture(const TextureImage& image) {
    const Texture texture = reserveTexture(image.base.size);
    for (int level = 0; level <= std::ssize(image.smaller); ++level) {
        const Pixels& pixels = level ? image.smaller[level - 1] : image.base;
        fill(texture, level, pixels, 0, pixels.size.y);
    }
    return texture;
}

}  // namespace lumo
