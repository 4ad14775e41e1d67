#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace lumo {

/// An image in memory: premultiplied RGBA, top row first.
struct Pixels {
    Pixels() = default;
    /// All transparent.
    explicit Pixels(glm::ivec2 size) : size(size), rgba(std::size_t{4} * size.x * size.y) {}

    bool empty() const { return rgba.empty(); }
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
    /// Paints a colour over one pixel.
    void blend(int x, int y, const Color& color);
    bool operator==(const Pixels&) const = default;

    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> rgba;
};

/// The stored size of a WebP; zero if it is none.
glm::ivec2 webpSize(std::span<const std::uint8_t> webp);
/// Decodes straight to `size`; empty if damaged. Any thread may call it.
Pixels decodeWebp(std::span<const std::uint8_t> webp, glm::ivec2 size);
/// Decodes a PNG, JPEG or WebP from outside; empty if it is damaged or unreasonably large.
Pixels decodeUntrusted(std::span<const std::uint8_t> bytes);
bool writePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace lumo
