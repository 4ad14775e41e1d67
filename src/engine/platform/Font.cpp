#include "engine/platform/Font.h"

#include <SDL_ttf.h>

#include <bit>
#include <unordered_map>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/Surface.h"

namespace lumo {
namespace {

constexpr float kMeasuringSize = 512;

}  // namespace

struct Font::Face {
    Face() { TTF_Init(); }
    ~Face() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(painting);
        TTF_Quit();
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* painting = nullptr;
    int paintingSize = 0;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(std::span<const std::uint8_t> file) : m_face(std::make_unique<Face>()) {
    for (TTF_Font** font : {&m_face->measuring, &m_face->painting}) {
        *font =
            TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, kMeasuringSize);
        if (!*font) throw PlatformError(std::string("cannot read the font: ") + TTF_GetError());
        TTF_SetFontHinting(*font, TTF_HINTING_NONE);
    }
}

Font::~Font() = default;

float Font::advance(char32_t character) {
    const auto [known, isNew] = m_face->advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(m_face->measuring, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        known->second = pixels / kMeasuringSize;
    }
    return known->second;
}

float Font::ascent() const {
    return TTF_FontAscent(m_face->measuring) / kMeasuringSize;
}
float Font::descent() const {
    return -TTF_FontDescent(m_face->measuring) / kMeasuringSize;
}

void Font::paint(Pixels& target, char32_t character, int pixelSize, glm::ivec2 pen, const Color& color) {
    TTF_Font* font = m_face->painting;
    if (pixelSize < 1) return;
    if (std::exchange(m_face->paintingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    const Surface glyph(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!glyph) return;

    // The surface is one line high, and grows to hold a glyph that reaches out to the left or above.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const glm::ivec2 origin = pen + glm::ivec2(std::min(left, 0), -std::max(top, TTF_FontAscent(font)));
    for (int y = std::max(0, -origin.y); y < std::min(glyph->h, target.size.y - origin.y); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(glyph->pixels) + y * glyph->pitch / 4;
        for (int x = std::max(0, -origin.x); x < std::min(glyph->w, target.size.x - origin.x); ++x) {
            const float coverage = (row[x] >> 24) / 255.f;
            if (coverage > 0) target.blend(origin.x + x, origin.y + y, {Vec3(color), color.a * coverage});
        }
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += valid ? character : U'\uFFFD';
    }
    return characters;
}

}  // namespace lumo
