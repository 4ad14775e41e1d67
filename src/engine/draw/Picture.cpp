/*
 * Makes the pixels and textures of pictures from the pack, from memory, from text and of rounded
 * boxes. Pictures creates them and shares those of the pack through weak references, so their
 * users alone keep them alive. Picture::texture chooses a scale, gets pixels from a decoder job or
 * from the subclass's paint, and passes them to startFilling and fill, which swap the texture in
 * once it is whole. The frame number from beginFrame is noted whenever a texture is asked for, and
 * letGo uses it to spare pictures still on show.
 */
#include "engine/draw/Picture.h"

#include <algorithm>
#include <atomic>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Decoder.h"
#include "engine/draw/TextLayout.h"
#include "engine/platform/Font.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

/// A texture is made anew once it is stretched by more than this.
constexpr float kMaxStretch = 1.25f;
constexpr float kThumbnailSide = 256;
constexpr float kMaxTextSide = 4096;
std::atomic<std::uint64_t> g_framesDrawn = 0;

/// Enough of a WebP to tell its size.
constexpr size_t kWebpHeader = 64;

// At least 1, because scales are found by dividing by it and an empty rect would otherwise divide
// by zero.
float longerSide(const Rect& rect) {
    return std::max({rect.size().x, rect.size().y, 1.f});
}

// Holds references to Pictures and the pack and a plain pointer to the decoder, so all three must
// outlive it. It keeps no decoded pixels for painting again; each paint reads and decodes the blob
// anew.
class PackPicture : public Picture {
public:
    PackPicture(const Pictures& pictures, const Pack& pack, std::string key, Rect rect, Bytes webp)
        : Picture(std::move(key), rect),
          m_pictures(pictures),
          m_pack(pack),
          m_webp(webp),
          m_stored(webpHeader(pack.copy(webp.first(std::min<size_t>(webp.size(), kWebpHeader))))) {}

    /// From now on pixels are decoded on the decoder's workers where they can be.
    void decodeAhead(Decoder& decoder) { m_decoder = &decoder; }

private:
    // A stored size of 1024 by 512 for a rect of 512 by 256 gives 2.
    float maxScale() const override { return std::max(m_stored.size.x, m_stored.size.y) / longerSide(rect()); }
    float restingScale() const override { return m_pictures.screenScale(); }

    /// The stored size halved a few times where that is within a pixel of the size asked for, as it decodes faster.
    glm::ivec2 decodedSize(float scale) const {
        if (scale >= maxScale()) return m_stored.size;
        const glm::ivec2 asked = pixelSizeAt(scale);
        // For 1000 by 600 stored and 251 by 149 asked, the halvings are 500 by 300 and then 250 by
        // 150, which is near enough. Sides stop at 1, so the loop ends, and without a match the
        // exact size is decoded.
        for (glm::ivec2 level = m_stored.size; level != glm::ivec2(1);) {
            level = glm::max(level / 2, 1);
            if (glm::all(glm::lessThanEqual(glm::abs(level - asked), glm::ivec2(1)))) return level;
        }
        return asked;
    }

    Pixels paint(float scale) override {
        Pixels pixels = decodeWebp(m_pack.copy(m_webp), decodedSize(scale));
        if (!pixels.empty()) return pixels;
        Log::error("damaged picture: " + key());
        // One pixel in place of a damaged picture still makes a texture, so the data is not
        // decoded again on every frame.
        return Pixels(glm::ivec2(1));
    }

    void startAhead() override {
        // The job is made for the resting scale whatever the screen needs, and those who take it
        // must record that scale for its pixels.
        if (m_decoder && !m_ahead) m_ahead = m_decoder->start(m_webp, m_stored, decodedSize(restingScale()));
    }

    std::shared_ptr<Decoder::Job> takeAhead() override { return std::exchange(m_ahead, nullptr); }
    bool readyAhead() const override { return m_ahead && m_ahead->done(); }
    bool decodingAhead() const override { return m_ahead && !m_ahead->done(); }

    void hurry(const std::shared_ptr<Decoder::Job>& job) override {
        if (m_decoder) m_decoder->hurry(job);
    }

    std::shared_ptr<Decoder::Job> paintAhead(float scale) override {
        return m_decoder ? m_decoder->start(m_webp, m_stored, decodedSize(scale)) : nullptr;
    }

    const Pictures& m_pictures;
    const Pack& m_pack;
    Bytes m_webp;
    WebpHeader m_stored;
    Decoder* m_decoder = nullptr;
    std::shared_ptr<Decoder::Job> m_ahead;
};

// Keeps its pixels for life, so its texture can be made again after letGo.
class MemoryPicture : public Picture {
public:
    explicit MemoryPicture(Pixels pixels)
        : Picture({}, Rect::around({0, 0}, pixels.size)), m_pixels(std::move(pixels)) {}

private:
    float maxScale() const override { return 1; }
    Pixels paint(float) override { return m_pixels; }

    Pixels m_pixels;
};

class TextPicture : public Picture {
public:
    TextPicture(const Pictures& pictures, TextLayout layout)
        : Picture({}, Rect::around({0, 0}, layout.size())), m_pictures(pictures), m_layout(std::move(layout)) {}

private:
    /// Text seldom lies exactly on the screen's pixels; spare resolution keeps it crisp.
    static constexpr float kOversampling = 1.5f;

    // Limits the texture's longer side: text 2048 design pixels long is painted at a scale of 2 at
    // most.
    float maxScale() const override { return kMaxTextSide / longerSide(rect()); }
    float restingScale() const override { return m_pictures.screenScale() * kOversampling; }
    Pixels paint(float scale) override { return m_layout.paint(pixelSizeAt(scale)); }

    const Pictures& m_pictures;
    TextLayout m_layout;
};

class RoundedBox : public Picture {
public:
    RoundedBox(Vec2 size, float radius) : Picture({}, Rect::around({0, 0}, size)), m_radius(radius) {}

private:
    float maxScale() const override { return 1; }
    // With no resting scale, the texture is made for the scale at which the box is shown, up to 1.
    float restingScale() const override { return 0; }

    Pixels paint(float scale) override {
        Pixels pixels(pixelSizeAt(scale));
        const Vec2 half = Vec2(pixels.size) / 2.f;
        const float radius = m_radius * scale;
        for (int y = 0; y < pixels.size.y; ++y) {
            for (int x = 0; x < pixels.size.x; ++x) {
                // How far the pixel's centre lies outside the box shrunk by the radius. Along
                // straight sides one component is 0, so sides and corners share one formula.
                const Vec2 pastCore = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius), 0.f);
                // Softens the edge over one pixel: with a radius of 10, a distance of 9.5 gives 1,
                // 10 gives a half and 10.5 gives 0.
                const float coverage = std::clamp(radius - glm::length(pastCore) + 0.5f, 0.f, 1.f);
                std::fill_n(pixels.at(x, y), 4, static_cast<std::uint8_t>(coverage * 255));
            }
        }
        return pixels;
    }

    float m_radius;
};

}  // namespace

// A texture still being filled is held apart from the one shown, so there may be two to destroy.
Picture::~Picture() {
    if (m_gpu) m_gpu->destroyTexture(m_texture.id);
    if (m_filling) m_filling->gpu.destroyTexture(m_filling->id);
}

glm::ivec2 Picture::pixelSizeAt(float scale) const {
    return glm::max(glm::round(m_rect.size() * scale), 1.f);
}

float Picture::alphaAt(Vec2 fraction) {
    // Put as a negation so that NaN, which fails every comparison, also counts as outside.
    if (!(fraction.x >= 0 && fraction.x <= 1 && fraction.y >= 0 && fraction.y <= 1)) return 0;
    // Made on the first call and kept even by letGo, so later hit tests do not paint again.
    if (m_thumbnail.empty()) m_thumbnail = paint(std::min(maxScale(), kThumbnailSide / longerSide(m_rect)));
    // Rows run from the top while fractions run from the bottom: (0.5, 0.25) in 200 by 100 is
    // texel (100, 75). A fraction of exactly 1 lands one past the end, hence the clamp on the next
    // line.
    const glm::ivec2 texel = Vec2(fraction.x, 1 - fraction.y) * Vec2(m_thumbnail.size);
    const glm::ivec2 inside = glm::min(texel, m_thumbnail.size - 1);
    return m_thumbnail.at(inside.x, inside.y)[3] / 255.f;
}

Picture::Texture Picture::texture(Gpu& gpu, float scale, FrameBudget& budget, bool inParts) {
    m_shownIn = budget.frame;
    // A filling under way is finished before any other scale is considered. If it completes here,
    // the new texture is returned at once.
    if (m_filling) {
        fill(budget, inParts);
        return m_gpu ? m_texture : Texture{.missing = true};
    }
    const float needed = std::min(scale, maxScale());
    // A texture made at scale 1 serves up to 1.25, and any smaller scale, without being remade.
    if (m_gpu && needed <= m_textureScale * kMaxStretch) return m_texture;

    const float resting = restingScale();
    // With a resting scale of 1 and a maximum of 4, a need of 1.2 gives 1, 2 gives 2.5 and 3.5
    // gives 4. The added quarter leaves room to grow before the next remake.
    const float wanted = std::min(needed <= resting * kMaxStretch ? resting : needed * kMaxStretch, maxScale());
    Pixels pixels;
    float made = wanted;
    if (!m_gpu) {
        // What was decoded ahead is shown first, even if the picture is larger on the screen by now. One that was
        // left waiting starts now. The frame that first asks for it may wait a little; later ones do not.
        const bool firstAsked = !m_first;
        if (firstAsked) {
            startAhead();
            m_first = takeAhead();
        }
        if (m_first) {
            // The greatest time skips this check, which leaves finish to wait for the job.
            // Otherwise m_first stays set when the picture is left out, so the next frame finds
            // the same job.
            if (!m_first->done() && budget.waitUntil != std::chrono::steady_clock::time_point::max()) {
                if (firstAsked) hurry(m_first);
                if (!firstAsked || !m_first->waitUntil(budget.waitUntil)) return {.missing = true};
            }
            pixels = std::move(std::exchange(m_first, nullptr)->finish());
            // The job was started at the resting scale, so that is recorded rather than the scale
            // wanted. If it is too soft, a later call starts a sharper one.
            made = std::min(resting, maxScale());
        }
    } else {
        // A picture that grows on the screen is shown a little soft for a few frames rather than stopping them.
        if (!m_sharper) m_sharper = paintAhead(wanted), m_sharperScale = wanted;
        if (m_sharper) {
            if (!m_sharper->done() || budget.uploadPixels <= 0) return m_texture;
            pixels = std::move(std::exchange(m_sharper, nullptr)->finish());
            made = m_sharperScale;
            // The texture there is stays in use; m_sharper is already cleared, so a later call may
            // try again.
            if (pixels.empty()) return m_texture;
        }
    }
    if (pixels.empty()) pixels = paint(made);
    startFilling(gpu, std::move(pixels), made, budget, inParts);
    return m_gpu ? m_texture : Texture{.missing = true};
}

void Picture::fillAhead(Gpu& gpu, FrameBudget& budget) {
    if (budget.uploadPixels <= 0 || m_gpu) return;
    if (m_filling) return fill(budget, true);
    // Once m_first is set, a frame has taken the job and texture will finish it. Checking
    // readyAhead first means that finish has nothing to wait for.
    if (m_first || !readyAhead()) return;
    startFilling(gpu, std::move(takeAhead()->finish()), std::min(restingScale(), maxScale()), budget, true);
}

void Picture::startFilling(Gpu& gpu, Pixels pixels, float scale, FrameBudget& budget, bool inParts) {
    // The smaller levels are made only as they are filled, as decoded pictures can wait a while to be.
    const glm::ivec2 size = pixels.size;
    m_filling.reset(new Filling{gpu, gpu.reserveTexture(size), TextureImage(std::move(pixels), false), scale});
    fill(budget, inParts);
}

void Picture::fill(FrameBudget& budget, bool inParts) {
    Filling& filling = *m_filling;
    // Level and row live in the filling, so a return for lack of budget resumes at the same row
    // next time.
    for (; filling.level <= TextureImage::kSmallerLevels; filling.row = 0, ++filling.level) {
        // Adds a level on reaching it but not on resuming it: at level 1 with one smaller image
        // already made, 1 > 1 is false.
        if (filling.level > std::ssize(filling.image.smaller)) filling.image.addSmaller();
        const Pixels& pixels = filling.level ? filling.image.smaller.back() : filling.image.base;
        while (filling.row < pixels.size.y) {
            if (inParts && budget.uploadPixels <= 0) return;
            const long left = pixels.size.y - filling.row;
            // With 10000 pixels left and a width of 3000, this takes 3 rows and leaves 1000; then
            // one more row brings it to -2000 and the loop stops. At least one row is taken, so
            // even a very wide texture gets on.
            const int rows =
                static_cast<int>(inParts ? std::clamp(budget.uploadPixels / pixels.size.x, 1L, left) : left);
            filling.gpu.fill(filling.id, filling.level, pixels, filling.row, rows);
            budget.uploadPixels -= static_cast<long>(rows) * pixels.size.x;
            filling.row += rows;
        }
    }
    // The old texture goes only now that its successor is whole. The filling is reset last, since
    // everything here is read from it.
    if (m_gpu) m_gpu->destroyTexture(m_texture.id);
    m_gpu = &filling.gpu;
    m_texture = {filling.id, filling.image.opaque, filling.image.opaqueCore};
    m_textureScale = filling.scale;
    m_filling.reset();
}

void Picture::prepare() {
    if (!m_gpu && !m_first) startAhead();
}

std::uint64_t Picture::beginFrame() {
    return ++g_framesDrawn;
}

void Picture::letGo() {
    // Shown in frame 9, it is kept while the count is 9 or 10 and freed from 11 on.
    if (m_shownIn + 1 >= g_framesDrawn) return;
    if (m_gpu) m_gpu->destroyTexture(m_texture.id);
    if (m_filling) m_filling->gpu.destroyTexture(m_filling->id);
    m_filling.reset();
    m_gpu = nullptr;
    m_texture = {};
    m_textureScale = 0;
    m_sharper = nullptr;
    m_first = nullptr;
    // Takes the job and drops it, so that a later prepare can start afresh.
    takeAhead();
}

struct Pictures::State {
    Platform& platform;
    const Pack& pack;
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> loaded;
    std::optional<Font> font;
    /// Whether the font is the whole typeface rather than the part of it that a pack arriving in parts has first.
    bool wholeFont = false;
    Decoder decoder;
    std::vector<PictureRef> expected;
    int waiting = 0;
};

Pictures::Pictures(Platform& platform, const Pack& pack)
    : m_state(new State{platform, pack, {}, {}, false, Decoder(pack)}) {}
Pictures::~Pictures() = default;

PictureRef Pictures::load(std::string_view key) {
    // An entry whose picture has gone stays in the map; its weak reference gives nothing, and the
    // picture is loaded again and the entry overwritten below.
    if (const auto found = m_state->loaded.find(key); found != m_state->loaded.end()) {
        if (PictureRef shared = found->second.lock()) return shared;
    }
    const nlohmann::json meta = m_state->pack.meta(AssetKind::Picture, key);
    if (meta.is_null()) return nullptr;
    const auto edges = meta.at("rect").get<std::array<float, 4>>();
    const Rect rect{{edges[0], edges[1]}, {edges[2], edges[3]}};
    auto picture = std::make_shared<PackPicture>(*this, m_state->pack, std::string(key), rect,
                                                 m_state->pack.blob(AssetKind::Picture, key));
    if (decodesAhead()) {
        picture->decodeAhead(m_state->decoder);
        // While a Waiting lives the decoder is set but no job starts; prepare or the first call of
        // texture starts it.
        if (m_state->waiting == 0) picture->prepare();
    }
    m_state->loaded[picture->key()] = picture;
    return picture;
}

bool Pictures::decodesAhead() const {
    return m_state->platform.display().drawsEveryFrame();
}

void Pictures::expect(const std::vector<std::string>& keys) {
    if (!decodesAhead()) return;
    std::vector<PictureRef> expected;
    for (const std::string& key : keys) {
        if (PictureRef picture = load(key)) {
            picture->prepare();
            expected.push_back(std::move(picture));
        }
    }
    // Replaced only after the new list is complete, so a picture in both lists is held throughout
    // and not loaded twice.
    m_state->expected = std::move(expected);
}

Pictures::Waiting::Waiting(Pictures& pictures) : m_pictures(pictures) {
    // A count rather than a flag, so that several may live at once.
    ++m_pictures.m_state->waiting;
}

Pictures::Waiting::~Waiting() {
    --m_pictures.m_state->waiting;
}

size_t Pictures::liveCount() const {
    return ranges::count_if(m_state->loaded, [](const auto& entry) { return !entry.second.expired(); });
}

PictureRef Pictures::fromEncoded(std::string_view bytes) {
    return fromPixels(decodeUntrusted({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
}

PictureRef Pictures::fromPixels(Pixels pixels) {
    return pixels.empty() ? nullptr : std::make_shared<MemoryPicture>(std::move(pixels));
}

// Makes a new picture on every call, even for an equal style, so callers that draw repeatedly
// should keep the result as Text does.
PictureRef Pictures::text(const TextStyle& style) {
    return std::make_shared<TextPicture>(*this, TextLayout(font(), style));
}

PictureRef Pictures::roundedBox(Vec2 size, float radius) {
    return std::make_shared<RoundedBox>(size, radius);
}

Font& Pictures::font() {
    constexpr const char* kWhole = "font/main";
    const Pack& pack = m_state->pack;
    // Read from the file, as a typeface for all of Chinese is large and only a little of it is ever drawn.
    const auto reader = [&pack](Bytes file) {
        return [&pack, file](std::size_t offset, std::span<std::uint8_t> into) {
            pack.copy(file.subspan(offset, into.size()), into);
        };
    };
    // Runs on each call until the whole typeface has arrived. The first call settles for the
    // smaller file if need be, and a later one replaces it within the same Font, so references
    // handed out before still hold.
    if (!m_state->font || !m_state->wholeFont) {
        m_state->wholeFont = pack.arrived(AssetKind::File, kWhole);
        const Bytes file = pack.blob(AssetKind::File, m_state->wholeFont ? kWhole : "font/first");
        if (!m_state->font) {
            m_state->font.emplace(file.size(), reader(file));
        } else if (m_state->wholeFont) {
            m_state->font->replace(file.size(), reader(file));
        }
    }
    return *m_state->font;
}

float Pictures::screenScale() const {
    const Vec2 scale = Vec2(m_state->platform.display().pixelSize()) / kDesignSize;
    // The smaller ratio lets the whole page fit: a display of 768 by 2048 gives 0.5 and 1, hence
    // 0.5.
    return std::min(scale.x, scale.y);
}

}  // namespace lumo
