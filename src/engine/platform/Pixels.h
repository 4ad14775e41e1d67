#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

namespace lumo {

/// Leaves the elements that a vector adds as memory held them, for buffers that are written whole before they are
/// read; an explicit value is still written.
template <typename T>
struct Unfilled : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = Unfilled<U>;
    };
    using std::allocator<T>::allocator;
    template <typename U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// An image in memory: premultiplied RGBA, top row first.
struct Pixels {
    Pixels() = default;
    /// All transparent.
    explicit Pixels(glm::ivec2 size) : size(size), rgba(std::size_t{4} * size.x * size.y, 0) {}
    /// For an image that is written whole before it is read.
    static Pixels unfilled(glm::ivec2 size) {
        Pixels pixels;
        pixels.size = size;
        pixels.rgba.resize(std::size_t{4} * size.x * size.y);
        return pixels;
    }

    bool empty() const { return rgba.empty(); }
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
    /// Paints a colour over one pixel.
    void blend(int x, int y, const Color& color);
    bool operator==(const Pixels&) const = default;

    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t, Unfilled<std::uint8_t>> rgba;
};

/// Half the size each way, each pixel the mean of the four beneath it; the colours are premultiplied, so that is
/// right for them as for opacity.
Pixels halved(const Pixels& from);

/// What a texture is made of: the pixels and the smaller levels that a picture shown small is drawn from, each half
/// the size of the one before (made here, far faster than a software GL driver makes them), and whether all of it
/// is opaque.
struct TextureImage {
    static constexpr int kSmallerLevels = 3;

    /// With all its smaller levels, or none, which `addSmaller` then makes one at a time.
    explicit TextureImage(Pixels pixels, bool withSmaller = true);

    bool empty() const { return base.empty(); }
    void addSmaller() { smaller.push_back(halved(smaller.empty() ? base : smaller.back())); }

    Pixels base;
    std::vector<Pixels> smaller;
    bool opaque = false;
    /// In fractions of the picture, a part that is wholly opaque: all of it, or all but a margin of a sixteenth of the
    /// shorter side, such as where only rounded corners let through; otherwise empty. Only large pictures are looked
    /// at for the second, as only they hide much.
    Rect opaqueCore;
};

/// The stored size of a WebP; zero if it is none.
glm::ivec2 webpSize(std::span<const std::uint8_t> webp);
/// What the first bytes of a WebP tell of it.
struct WebpHeader {
    /// Zero if it is none.
    glm::ivec2 size{0, 0};
    /// Whether the decoder holds planes of the whole stored picture while it works, as it does for transparency and
    /// for a picture stored without loss, rather than a few rows.
    bool decodedWhole = false;
};
WebpHeader webpHeader(std::span<const std::uint8_t> webp);
/// Decodes to `size`; empty if damaged. Any thread may call it. A size that is the stored one halved a few times is
/// the quickest to make.
Pixels decodeWebp(std::span<const std::uint8_t> webp, glm::ivec2 size);
/// The most bytes that decoding a WebP stored so to `size` holds at once, the decoder's own planes with its pixels.
std::size_t webpDecodingBytes(const WebpHeader& stored, glm::ivec2 size);
/// Decodes a PNG, JPEG or WebP from outside; empty if it is damaged or unreasonably large.
Pixels decodeUntrusted(std::span<const std::uint8_t> bytes);
bool writePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace lumo
