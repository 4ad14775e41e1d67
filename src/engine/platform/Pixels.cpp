#include "engine/platform/Pixels.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <cstring>
#include <glm/common.hpp>

#include "engine/platform/Surface.h"

namespace lumo {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr int kMaxUntrustedSide = 8192;
constexpr int kMaxUntrustedPixels = 16 << 20;

int bigEndian16(Bytes bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

glm::ivec2 pngSize(Bytes bytes) {
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", kWidthAt) != 0)
        return {};
    if (bigEndian16(bytes, kWidthAt) != 0 || bigEndian16(bytes, kHeightAt) != 0) return {};
    return {bigEndian16(bytes, kWidthAt + 2), bigEndian16(bytes, kHeightAt + 2)};
}

glm::ivec2 jpegSize(Bytes bytes) {
    constexpr int kStart = 0xffd8, kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    if (bytes.size() < 2 || bigEndian16(bytes, 0) != kStart) return {};
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xff; at += 2 + bigEndian16(bytes, at + 2)) {
        const int marker = bigEndian16(bytes, at);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return {bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5)};
        }
    }
    return {};
}

/// How many halvings take `from` to `to`, if some do.
std::optional<int> halvingsBetween(glm::ivec2 from, glm::ivec2 to) {
    for (int count = 1; from != glm::ivec2(1); ++count) {
        from = glm::max(from / 2, 1);
        if (from == to) return count;
    }
    return std::nullopt;
}

bool reasonable(glm::ivec2 size) {
    return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kMaxUntrustedSide &&
           size.x * size.y <= kMaxUntrustedPixels;
}

Pixels premultiplied(const SDL_Surface& rgba) {
    Pixels pixels({rgba.w, rgba.h});
    for (int y = 0; y < rgba.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x, from += 4) {
            std::uint8_t* to = pixels.at(x, y);
            for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
            to[3] = from[3];
        }
    }
    return pixels;
}

}  // namespace

void Pixels::blend(int x, int y, const Color& color) {
    const Vec4 source = Vec4(Vec3(color), 1) * color.a * 255.f;
    std::uint8_t* pixel = at(x, y);
    for (int channel = 0; channel < 4; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(source[channel] + pixel[channel] * (1 - color.a) + 0.5f);
    }
}

Pixels halved(const Pixels& from) {
    Pixels to = Pixels::unfilled(glm::max(from.size / 2, 1));
    const glm::ivec2 last = from.size - 1;
    // Where both source columns exist, which is every column but that of a picture one pixel wide, the loop has no
    // bounds to keep and the compiler can run it on several pixels at once.
    const int paired = from.size.x / 2;
    for (int y = 0; y < to.size.y; ++y) {
        const std::uint8_t* above = from.at(0, std::min(2 * y, last.y));
        const std::uint8_t* below = from.at(0, std::min(2 * y + 1, last.y));
        std::uint8_t* out = to.at(0, y);
        for (int x = 0; x < paired; ++x) {
            const std::uint8_t* a = above + 8 * x;
            const std::uint8_t* b = below + 8 * x;
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = a[channel] + a[channel + 4] + b[channel] + b[channel + 4];
                out[4 * x + channel] = static_cast<std::uint8_t>((sum + 2) >> 2);
            }
        }
        for (int x = paired; x < to.size.x; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = above[channel] + below[channel];
                out[4 * x + channel] = static_cast<std::uint8_t>((sum + 1) >> 1);
            }
        }
    }
    return to;
}

namespace {

/// Whether every pixel from `min` up to `max` is opaque.
bool opaqueWithin(const Pixels& pixels, glm::ivec2 min, glm::ivec2 max) {
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (pixels.at(x, y)[3] != 255) return false;
        }
    }
    return true;
}

constexpr int kLeastSideWithCore = 256;

}  // namespace

TextureImage::TextureImage(Pixels pixels, bool withSmaller) : base(std::move(pixels)) {
    if (base.empty()) return;
    opaque = true;
    for (std::size_t i = 3; i < base.rgba.size() && opaque; i += 4) opaque = base.rgba[i] == 255;
    if (opaque) {
        opaqueCore = {{0, 0}, {1, 1}};
    } else if (std::min(base.size.x, base.size.y) >= kLeastSideWithCore) {
        const int margin = (std::min(base.size.x, base.size.y) + 15) / 16;
        if (opaqueWithin(base, glm::ivec2(margin), base.size - margin)) {
            const Vec2 fraction = Vec2(static_cast<float>(margin)) / Vec2(base.size);
            opaqueCore = {fraction, 1.f - fraction};
        }
    }
    while (withSmaller && std::ssize(smaller) < kSmallerLevels) addSmaller();
}

namespace {

std::size_t bytesAt(glm::ivec2 size) {
    return 4 * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// Halved a few times to `size`, a picture stored no larger than this is decoded whole and halved; a larger one is
/// scaled by the decoder, which is a little slower but holds no pixels of ours at the stored size.
constexpr std::size_t kMostDecodedWhole = 8 << 20;
/// What the decoder holds of its own for each stored pixel, where it holds planes of the whole picture: the alpha
/// plane, and the lossless stream's pixels, up to four bytes each. Measured on the pack's pictures with transparency:
/// 2.7 to 6.2.
constexpr std::size_t kDecoderBytesPerPixel = 6;
/// `WebPBitstreamFeatures::format` of a picture stored without loss.
constexpr int kLosslessFormat = 2;

std::optional<int> halvingsToDecodeWhole(glm::ivec2 stored, glm::ivec2 size) {
    return bytesAt(stored) <= kMostDecodedWhole ? halvingsBetween(stored, size) : std::nullopt;
}

}  // namespace

WebpHeader webpHeader(Bytes webp) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(webp.data(), webp.size(), &features) != VP8_STATUS_OK) return {};
    return {{features.width, features.height}, features.has_alpha != 0 || features.format == kLosslessFormat};
}

glm::ivec2 webpSize(Bytes webp) {
    return webpHeader(webp).size;
}

std::size_t webpDecodingBytes(const WebpHeader& stored, glm::ivec2 size) {
    const std::size_t own = stored.decodedWhole ? kDecoderBytesPerPixel * bytesAt(stored.size) / 4 : 0;
    // The stored size and its first halving are held together.
    return own + (halvingsToDecodeWhole(stored.size, size)
                      ? bytesAt(stored.size) + bytesAt(glm::max(stored.size / 2, 1))
                      : bytesAt(size));
}

Pixels decodeWebp(Bytes webp, glm::ivec2 size) {
    // The decoder's own scaling costs more than a whole decode; halving one costs little.
    const glm::ivec2 stored = webpSize(webp);
    if (const std::optional<int> halvings = halvingsToDecodeWhole(stored, size)) {
        Pixels pixels = decodeWebp(webp, stored);
        for (int i = 0; i < *halvings && !pixels.empty(); ++i) pixels = halved(pixels);
        return pixels;
    }
    Pixels pixels = Pixels::unfilled(size);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return {};
    config.options.use_scaling = size != stored;
    config.options.scaled_width = size.x;
    config.options.scaled_height = size.y;
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {pixels.rgba.data(), size.x * 4, pixels.rgba.size()};
    if (WebPDecode(webp.data(), webp.size(), &config) != VP8_STATUS_OK) return {};
    return pixels;
}

// The size is read from the header first, as a few bytes can claim gigabytes.
Pixels decodeUntrusted(Bytes bytes) {
    if (const glm::ivec2 size = webpSize(bytes); reasonable(size)) return decodeWebp(bytes, size);
    if (!reasonable(pngSize(bytes)) && !reasonable(jpegSize(bytes))) return {};
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    return rgba ? premultiplied(*rgba) : Pixels();
}

bool writePng(const Pixels& pixels, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                             pixels.size.x, pixels.size.y, 32, pixels.size.x * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace lumo
