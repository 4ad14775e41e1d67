/*
 * Reads a font through SDL_ttf from a caller's reader, measures its characters and paints them
 * into a pixel buffer; it also decodes UTF-8 into the characters that those calls take. Each face
 * opens the file twice: one font stays at a fixed size for measuring, the other changes size as
 * painting asks. Measurements are thus fractions of the font size and do not depend on what was
 * painted last.
 */
#include "engine/platform/Font.h"

#include <SDL_ttf.h>

#include <bit>
#include <unordered_map>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/Surface.h"

namespace lumo {
namespace {

// The library reports whole pixels, so a large size keeps the rounding small: an advance of 256
// pixels becomes 0.5 of the font size.
constexpr float kMeasuringSize = 512;

/// A stream over the font's file for the font library, which reads from it as it needs to.
struct FileStream {
    std::size_t size;
    Font::Reader read;
    std::size_t at = 0;

    static FileStream& of(SDL_RWops* context) { return *static_cast<FileStream*>(context->hidden.unknown.data1); }

    // The stream owns the FileStream made here, and its close callback frees both.
    static SDL_RWops* open(std::size_t size, const Font::Reader& read) {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) return nullptr;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = new FileStream{size, read};
        stream->size = [](SDL_RWops* context) -> Sint64 { return static_cast<Sint64>(of(context).size); };
        stream->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
            FileStream& file = of(context);
            const Sint64 from = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(file.at)
                                                        : static_cast<Sint64>(file.size);
            const Sint64 to = from + offset;
            // The end itself is a valid position, and a refused seek returns -1 and leaves the
            // position alone. In a file of 1000 bytes, -10 from the end gives 990.
            if (to < 0 || to > static_cast<Sint64>(file.size)) return SDL_SetError("seek outside the font");
            file.at = static_cast<std::size_t>(to);
            return to;
        };
        stream->read = [](SDL_RWops* context, void* into, std::size_t size, std::size_t count) -> std::size_t {
            FileStream& file = of(context);
            if (size == 0) return 0;
            // Only whole items are read: at 990 of 1000 bytes, a request for ten items of 4 bytes
            // yields 2 items and moves on by 8 bytes.
            const std::size_t whole = std::min(count, (file.size - file.at) / size);
            // An exception must not unwind through the font library's C code, so it becomes an SDL
            // error and a count of 0, with the position unmoved.
            try {
                file.read(file.at, {static_cast<std::uint8_t*>(into), whole * size});
            } catch (const std::exception& failure) {
                SDL_SetError("%s", failure.what());
                return 0;
            }
            file.at += whole * size;
            return whole;
        };
        stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        stream->close = [](SDL_RWops* context) {
            delete &of(context);
            SDL_FreeRW(context);
            return 0;
        };
        return stream;
    }
};

}  // namespace

struct Font::Face {
    // SDL_ttf counts its initialisations, so a new face can be built while the old one is still
    // open, each with its own matching quit.
    Face() { TTF_Init(); }
    ~Face() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(painting);
        TTF_Quit();
    }

    TTF_Font* measuring = nullptr;
    TTF_Font* painting = nullptr;
    // 0 until the first paint; as paint refuses sizes below 1, the first one is sure to set the
    // font's size.
    int paintingSize = 0;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(std::size_t fileSize, Reader read) {
    replace(fileSize, std::move(read));
}

void Font::replace(std::size_t fileSize, Reader read) {
    auto face = std::make_unique<Face>();
    for (TTF_Font** font : {&face->measuring, &face->painting}) {
        *font = TTF_OpenFontRW(FileStream::open(fileSize, read), SDL_TRUE, kMeasuringSize);
        if (!*font) throw PlatformError(std::string("cannot read the font: ") + TTF_GetError());
        TTF_SetFontHinting(*font, TTF_HINTING_NONE);
    }
    // Reached only once both fonts are open, so a failure leaves the former face in use. The new
    // face brings an empty cache of advances.
    m_face = std::move(face);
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
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned so
    // that the result is positive.
    return -TTF_FontDescent(m_face->measuring) / kMeasuringSize;
}

void Font::paint(Pixels& target, char32_t character, int pixelSize, glm::ivec2 pen, const Color& color) {
    TTF_Font* font = m_face->painting;
    if (pixelSize < 1) return;
    if (std::exchange(m_face->paintingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    // Painted in white because only the alpha is used, as coverage; the colour comes in when
    // blending.
    const Surface glyph(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!glyph) return;

    // The surface is one line high, and grows to hold a glyph that reaches out to the left or above.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The pen is on the baseline, with y downwards. For a pen at (10, 30), left -3, top 20 and a
    // font ascent of 16, the surface starts at (7, 10).
    const glm::ivec2 origin = pen + glm::ivec2(std::min(left, 0), -std::max(top, TTF_FontAscent(font)));
    // Both loops are clipped to the target: an origin of -4 starts at the glyph's row or column 4.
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
        // The leading one bits give the sequence's length, 0 for ASCII. For C3 A9 the length is 2,
        // the lead keeps 3, and 3 << 6 | 0x29 makes U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // Stops at a byte that is no continuation and leaves it as the next lead, so E2 82 41
        // gives one replacement character and then "A".
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += valid ? character : U'\uFFFD';
    }
    return characters;
}

}  // namespace lumo
