#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Decoder.h"
#include "engine/pack/Pack.h"
#include "engine/platform/Gpu.h"

namespace lumo {

class Font;
class Platform;

/// Something that a quad can show. Its pixels are made at the size the screen needs and freed with its last user,
/// which must let go before the platform ends.
class Picture {
public:
    struct Texture {
        Gpu::Texture id = 0;
        bool opaque = false;
        /// `TextureImage::opaqueCore`.
        Rect opaqueCore;
        /// Not decoded in time: what shows it is left out of this frame.
        bool missing = false;
    };

    /// What one frame may spend on textures.
    struct FrameBudget {
        /// Pixels to upload of textures that can wait, sharper ones and those filled in parts; all are counted.
        long uploadPixels = 0;
        /// Until when it may wait for pictures that are decoding on workers to be shown for the first time; the
        /// greatest time waits for them all.
        std::chrono::steady_clock::time_point waitUntil;
        /// From `beginFrame`.
        std::uint64_t frame = 0;
    };

    /// Counts a frame that is being drawn; its number.
    static std::uint64_t beginFrame();

    virtual ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// In design pixels about the picture's origin, y up.
    const Rect& rect() const { return m_rect; }
    /// Empty unless it is from the pack.
    const std::string& key() const { return m_key; }
    /// Opacity from 0 to 1 at these fractions from the bottom left; 0 outside. Needs no GL.
    float alphaAt(Vec2 fraction);
    /// For the renderer: a texture fit to be shown at `scale` screen pixels to the design pixel. Where a sharper one
    /// than there is can be painted away from the frame, the one there is shown until it is ready, and it is uploaded
    /// only while the budget's pixels last. Where the first is decoded on a worker, the frame waits for it only as
    /// long as the budget says, and is otherwise drawn without it. `inParts` lets a texture be filled over frames
    /// within their budgets, the one there is (if any) being shown until it is whole.
    Texture texture(Gpu& gpu, float scale, FrameBudget& budget, bool inParts = false);
    bool hasTexture() const { return m_gpu != nullptr; }
    /// Whether it has no texture but its first is on its way: a frame asked for it and left it out, or it is being
    /// filled.
    bool leftOut() const { return !m_gpu && (m_first || m_filling); }
    /// Whether it has no texture but pixels for it are being made or filled, for a frame or ahead of one.
    bool onItsWay() const { return leftOut() || (!m_gpu && decodingAhead()); }
    /// For the renderer, for a picture out of sight this frame: where it has no texture but its first pixels were
    /// decoded ahead and have come, fills one from them within the budget, so that it is whole when it comes into
    /// view. Does nothing for one that was not prepared, nor marks it as shown.
    void fillAhead(Gpu& gpu, FrameBudget& budget);
    /// Starts making its pixels for the screen on a worker, where that can be done, unless it has a texture or they
    /// are on their way already.
    void prepare();
    /// Frees its texture and what was made ahead for it; it is made anew when it is next prepared or shown. One that
    /// was shown in either of the last two frames is kept, as something else shows it still.
    void letGo();

protected:
    Picture(std::string key, Rect rect) : m_key(std::move(key)), m_rect(rect) {}

    /// The most pixels to the design pixel that the source has.
    virtual float maxScale() const = 0;
    /// The pixels at about this scale.
    virtual Pixels paint(float scale) = 0;
    /// No texture is made below this scale, so that a picture that pops in is painted once.
    virtual float restingScale() const { return maxScale(); }
    /// The pixels at about this scale, painted on a worker; null where that cannot be done.
    virtual std::shared_ptr<Decoder::Job> paintAhead(float /*scale*/) { return nullptr; }
    /// Starts the pixels for the resting scale on a worker, where that can be done and they are not on their way.
    virtual void startAhead() {}
    /// Once: the pixels that were started on a worker for the resting scale, if they were.
    virtual std::shared_ptr<Decoder::Job> takeAhead() { return nullptr; }
    /// Whether the pixels started on a worker for the resting scale have come.
    virtual bool readyAhead() const { return false; }
    /// Whether the pixels started on a worker for the resting scale are still being made.
    virtual bool decodingAhead() const { return false; }
    /// Puts pixels that are wanted now before those only made ahead.
    virtual void hurry(const std::shared_ptr<Decoder::Job>& /*job*/) {}
    glm::ivec2 pixelSizeAt(float scale) const;

private:
    /// A texture being filled, which is shown once it is whole.
    struct Filling {
        Gpu& gpu;
        Gpu::Texture id;
        /// Its smaller levels are made as they are reached.
        TextureImage image;
        float scale;
        int level = 0;
        int row = 0;
    };

    /// Reserves a texture for these pixels and fills it as `fill` does.
    void startFilling(Gpu& gpu, Pixels pixels, float scale, FrameBudget& budget, bool inParts);
    /// Fills within the budget, or wholly unless `inParts`; once whole, it is the texture.
    void fill(FrameBudget& budget, bool inParts);

    std::string m_key;
    Rect m_rect;
    Pixels m_thumbnail;
    Gpu* m_gpu = nullptr;
    Texture m_texture;
    float m_textureScale = 0;
    std::uint64_t m_shownIn = 0;
    /// The first texture's pixels on their way, once it has been shown.
    std::shared_ptr<Decoder::Job> m_first;
    /// A sharper texture's pixels on their way, and their scale.
    std::shared_ptr<Decoder::Job> m_sharper;
    float m_sharperScale = 0;
    std::unique_ptr<Filling> m_filling;
};

using PictureRef = std::shared_ptr<Picture>;

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string text;
    /// The font size in design pixels.
    float size = 32;
    /// Lines are broken to fit this width; 0 breaks at "\n" only.
    float wrapWidth = 0;
    /// How the lines stand to each other.
    TextAlign align = TextAlign::Centre;

    bool operator==(const TextStyle&) const = default;
};

/// Makes pictures, and shares those from the pack among their users.
class Pictures {
public:
    /// The page, in design pixels, that is fitted into the window.
    static constexpr Vec2 kDesignSize{1536, 2048};

    Pictures(Platform& platform, const Pack& pack);
    ~Pictures();

    /// Null if the pack has no such picture.
    PictureRef load(std::string_view key);
    /// Whether pictures are decoded on workers ahead of the frame that shows them, which pays where every frame is
    /// drawn.
    bool decodesAhead() const;
    /// Where pictures are decoded ahead, starts on these, which something to come will show, and keeps them until
    /// the next call. Elsewhere does nothing, so that a headless run does the same work whatever is expected.
    void expect(const std::vector<std::string>& keys);
    /// A downloaded PNG, JPEG or WebP, centred, at one design pixel to the pixel. Null if damaged or too large.
    PictureRef fromEncoded(std::string_view bytes);
    /// Centred, at one design pixel to the pixel.
    PictureRef fromPixels(Pixels pixels);
    /// White text, centred on the origin, whose rect is as wide as its longest line and as high as its lines.
    PictureRef text(const TextStyle& style);
    /// A white box with round corners, centred, for the engine's own few controls.
    PictureRef roundedBox(Vec2 size, float radius);

    /// While one lives, the pictures newly loaded from the pack wait until they are prepared or shown to be decoded:
    /// for a tree of which only a part is shown at a time.
    class Waiting {
    public:
        explicit Waiting(Pictures& pictures);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        Pictures& m_pictures;
    };

    /// How many pictures of the pack are in use; for tests that look for leaks.
    size_t liveCount() const;

    Font& font();
    /// Screen pixels to the design pixel, for an unscaled picture.
    float screenScale() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace lumo
