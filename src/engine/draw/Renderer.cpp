#include "engine/draw/Renderer.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ranges.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
/// Pixels of sharper textures, and of first ones that are seen little, that one frame may upload: about a screen's
/// worth.
constexpr long kUploadBudget = 1 << 20;
/// How long one frame may wait in all for pictures decoding on workers that it is the first to show. One that takes
/// longer, such as a large picture needed at once and not made ready ahead, appears a frame or two later rather than
/// stopping the page.
constexpr auto kWaitForDecoding = std::chrono::milliseconds(1);
/// The least share of the screen that an opaque quad covers to be looked at for what it hides; smaller ones seldom
/// hide much.
constexpr float kCoverShare = 1.f / 16;
/// Below this opacity, a picture is seen too little to hold up a frame.
constexpr float kFaint = 0.5f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the area of an outline, positive where it runs anticlockwise.
float doubleArea(std::span<const Vec2> outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) sum += cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum;
}

/// Where a quad lies on the screen, in pixels.
struct Footprint {
    Footprint(const Quad& quad, Vec2 screen) {
        behindEye = ranges::any_of(quad.corners, [](const Vec4& corner) { return corner.w <= 0; });
        if (behindEye) {
            bounds = {{0, 0}, screen};
            return;
        }
        std::array<Vec2, 4>& p = points;
        ranges::transform(quad.corners, p.begin(), [&](const Vec4& c) { return (Vec2(c) / c.w + 1.f) / 2.f * screen; });
        bounds = {glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])),
                  glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]))};
        sides = {glm::distance(p[0], p[1]), glm::distance(p[0], p[3])};
        const auto level = [](float a, float b) { return std::abs(a - b) < 0.01f; };
        upright = level(p[0].y, p[1].y) && level(p[2].y, p[3].y) && level(p[0].x, p[3].x) && level(p[1].x, p[2].x);
        const auto [nearest, farthest] = ranges::minmax(quad.corners, {}, [](const Vec4& c) { return c.w; });
        turning = farthest.w - nearest.w > kTurned * nearest.w;
    }

    std::array<Vec2, 4> points{};
    Rect bounds;
    Vec2 sides{0, 0};
    bool upright = false;
    bool behindEye = false;
    /// Whether it stands at a slant to the screen, its corners at different depths, as on a turning paper.
    bool turning = false;

private:
    static constexpr float kTurned = 1e-4f;
};

/// A quad's footprint as a convex shape: a quad is a rectangle in its plane, so on the screen it is convex, even when
/// it turns.
class Convex {
public:
    explicit Convex(const std::array<Vec2, 4>& points)
        : m_points(points), m_turn(lumo::doubleArea(points) < 0 ? -1.f : 1.f) {}
    explicit Convex(const Footprint& footprint) : Convex(footprint.points) {}

    /// Whether all the points lie inside, or so near an edge that no pixel beside it could show.
    bool holds(std::span<const Vec2> points) const {
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 from = m_points[i];
            const Vec2 edge = m_points[(i + 1) % 4] - from;
            const float least = kNear * glm::length(edge);
            for (const Vec2 p : points) {
                if (m_turn * cross(edge, p - from) < least) return false;
            }
        }
        return true;
    }

    /// The part of a convex outline that lies inside.
    std::vector<Vec2> cut(std::vector<Vec2> outline) const {
        for (std::size_t i = 0; i < 4 && !outline.empty(); ++i) {
            const Vec2 from = m_points[i];
            const Vec2 edge = m_points[(i + 1) % 4] - from;
            const auto side = [&](Vec2 p) { return m_turn * cross(edge, p - from); };
            std::vector<Vec2> kept;
            for (std::size_t j = 0; j < outline.size(); ++j) {
                const Vec2 a = outline[j];
                const Vec2 b = outline[(j + 1) % outline.size()];
                const float sa = side(a);
                const float sb = side(b);
                if (sa >= 0) kept.push_back(a);
                if ((sa < 0) != (sb < 0)) kept.push_back(a + (b - a) * (sa / (sa - sb)));
            }
            outline = std::move(kept);
        }
        return outline;
    }

private:
    static constexpr float kNear = -0.01f;

    std::array<Vec2, 4> m_points;
    float m_turn;
};

/// What an opaque quad covers on the screen: its footprint within those of its masks.
struct Cover {
    std::vector<Convex> parts;

    bool hides(std::span<const Vec2> outline) const {
        return ranges::all_of(parts, [&](const Convex& part) { return part.holds(outline); });
    }
};

/// What a chain of masks comes to: a box, and the masks that only the stencil can cut, outermost first.
struct Clip {
    Rect box;
    std::vector<int> shapes;
};

/// Builds the vertices and batches of one frame.
class FrameBuilder {
public:
    /// Where frames are drawn one after another, what is seen little can wait for a later one.
    FrameBuilder(Gpu& gpu, const DrawList& list, glm::ivec2 screen, bool drawsEveryFrame)
        : m_gpu(gpu), m_list(list), m_screen(screen), m_spreadsUploads(drawsEveryFrame) {}

    void draw() {
        const std::size_t first = findHidden();
        for (std::size_t i = first; i < m_list.quads.size(); ++i) {
            if (!m_hidden[i]) addQuad(m_list.quads[i], m_footprints[i]);
        }
        // What the budget leaves goes to what may soon slide into view.
        for (Picture* picture : m_outOfSight) picture->fillAhead(m_gpu, m_budget);
        m_gpu.drawFrame(m_screen, m_list.background, m_vertices, m_batches);
    }

private:
    /// What lies wholly under opaque quads above it need be neither decoded nor drawn, such as the page that a turning
    /// paper still covers; below one that covers the screen, nothing is. Returns the first quad to draw.
    std::size_t findHidden() {
        const std::array<Vec2, 4> screen{{{0, 0}, {m_screen.x, 0}, Vec2(m_screen), {0, m_screen.y}}};
        const float coverArea = kCoverShare * 2 * static_cast<float>(m_screen.x) * static_cast<float>(m_screen.y);
        const std::vector<Quad>& quads = m_list.quads;
        m_footprints.reserve(quads.size());
        for (const Quad& quad : quads) m_footprints.emplace_back(quad, m_screen);
        std::vector<Footprint> masks;
        masks.reserve(m_list.masks.size());
        for (const Quad& mask : m_list.masks) masks.emplace_back(mask, m_screen);

        m_hidden.assign(quads.size(), false);
        std::vector<Cover> covers;
        for (std::size_t i = quads.size(); i-- > 0;) {
            const Quad& quad = quads[i];
            const Footprint& footprint = m_footprints[i];
            if (quad.color.a < kInvisibleAlpha || footprint.behindEye) continue;
            // What the masks leave of it, and whether they are all plain quads, which a cover's may be.
            std::vector<Vec2> outline(footprint.points.begin(), footprint.points.end());
            bool plainMasks = true;
            for (int mask = quad.mask; mask >= 0; mask = m_list.masks[mask].mask) {
                plainMasks = plainMasks && !masks[mask].behindEye && !m_list.masks[mask].picture;
                if (!masks[mask].behindEye) outline = Convex(masks[mask]).cut(std::move(outline));
            }
            if (outline.empty() || ranges::any_of(covers, [&](const Cover& above) { return above.hides(outline); })) {
                m_hidden[i] = true;
                continue;
            }
            // What lies beyond the screen hides nothing.
            const bool mayCover =
                quad.color.a >= 1 && plainMasks && std::abs(doubleArea(Convex(screen).cut(outline))) >= coverArea;
            if (!mayCover) continue;
            const std::optional<Footprint> core = opaqueCoreOf(quad, textureOf(quad, footprint, m_budget));
            if (!core) continue;
            Cover cover{{Convex(*core)}};
            for (int mask = quad.mask; mask >= 0; mask = m_list.masks[mask].mask) cover.parts.emplace_back(masks[mask]);
            if (cover.hides(screen)) return i;
            covers.push_back(std::move(cover));
        }
        return 0;
    }

    /// Where the part of a quad that its texture has wholly opaque lies on the screen.
    std::optional<Footprint> opaqueCoreOf(const Quad& quad, const Picture::Texture& texture) const {
        if (!quad.picture) return Footprint(quad, m_screen);
        if (texture.missing || texture.opaqueCore.empty() || quad.uv.size().x == 0 || quad.uv.size().y == 0) {
            return std::nullopt;
        }
        // The core in fractions of the quad, where the quad shows that part of the picture.
        const Vec2 a = (texture.opaqueCore.min - quad.uv.min) / quad.uv.size();
        const Vec2 b = (texture.opaqueCore.max - quad.uv.min) / quad.uv.size();
        const Rect part{glm::clamp(glm::min(a, b), 0.f, 1.f), glm::clamp(glm::max(a, b), 0.f, 1.f)};
        if (part.empty()) return std::nullopt;
        // A quad is flat, so points in its plane are its corners' clip coordinates mixed linearly.
        const auto at = [&](Vec2 f) {
            return quad.corners[0] + f.x * (quad.corners[1] - quad.corners[0]) +
                   f.y * (quad.corners[3] - quad.corners[0]);
        };
        Quad inner = quad;
        inner.corners = {at(part.min), at({part.max.x, part.min.y}), at(part.max), at({part.min.x, part.max.y})};
        return Footprint(inner, m_screen);
    }

    /// What is seen little, such as what a turning paper brings up, foreshortened and moving, or what starts to fade
    /// in, can wait for the next frames (where there are any) once this one has uploaded a screen's worth, rather than
    /// a whole page being uploaded in one frame; a large picture is uploaded over several. So can a sharper texture
    /// while the softer one shows, and one whose first is on its way already, which earlier frames have left out or
    /// are filling ahead. A shape that cuts the stencil cannot wait.
    Picture::Texture textureOf(const Quad& quad, const Footprint& footprint, Picture::FrameBudget& budget,
                               bool mayWait = true) {
        if (!quad.picture) return {.opaque = true};
        const bool seenLittle = footprint.turning || quad.color.a < kFaint;
        const bool first = !quad.picture->hasTexture();
        const bool waits = m_spreadsUploads && mayWait && first && (seenLittle || quad.picture->leftOut());
        if (waits && budget.uploadPixels <= 0) return {.missing = true};
        const Vec2 scale = footprint.sides / glm::max(glm::abs(quad.picture->rect().size() * quad.uv.size()), 1.f);
        const bool inParts = waits || (m_spreadsUploads && mayWait && !first);
        return quad.picture->texture(m_gpu, std::min(scale.x, scale.y), budget, inParts);
    }

    Clip clipOf(int mask) const {
        if (mask < 0) return {.box = {{0, 0}, m_screen}};
        const Quad& quad = m_list.masks[mask];
        const Footprint footprint(quad, m_screen);
        Clip clip = clipOf(quad.mask);
        clip.box = {glm::max(clip.box.min, footprint.bounds.min), glm::min(clip.box.max, footprint.bounds.max)};
        if (quad.picture || !footprint.upright) clip.shapes.push_back(mask);
        return clip;
    }

    void addQuad(const Quad& quad, const Footprint& footprint) {
        if (quad.color.a < kInvisibleAlpha) return;
        const Clip clip = clipOf(quad.mask);
        if (clip.box.empty() || footprint.bounds.empty() || !footprint.bounds.overlaps(clip.box)) {
            if (quad.picture && m_spreadsUploads) m_outOfSight.push_back(quad.picture);
            return;
        }

        if (!clip.shapes.empty()) stencilTo(clip.shapes);
        const Picture::Texture texture = textureOf(quad, footprint, m_budget);
        if (texture.missing) return;
        append(quad, {.texture = texture.id,
                      .blend = !texture.opaque || quad.color.a < 1,
                      .scissor = glm::round(Vec4(clip.box.min, clip.box.max)),
                      .stencil = clip.shapes.empty() ? Gpu::Stencil::Off : Gpu::Stencil::Test,
                      .level = static_cast<int>(clip.shapes.size())});
    }

    /// The stencil counts the shapes that a pixel lies in; only the shapes that differ are taken out and put in.
    void stencilTo(const std::vector<int>& shapes) {
        const std::size_t shared = ranges::mismatch(m_stencilled, shapes).first - m_stencilled.begin();
        for (; m_stencilled.size() > shared; m_stencilled.pop_back())
            addShape(m_stencilled.back(), Gpu::Stencil::Lower);
        for (std::size_t i = shared; i < shapes.size(); ++i) {
            addShape(shapes[i], Gpu::Stencil::Raise);
            m_stencilled.push_back(shapes[i]);
        }
    }

    void addShape(int mask, Gpu::Stencil change) {
        const Quad& quad = m_list.masks[mask];
        // Lowering must cover just what raising did, even if the picture has got a sharper texture in between. A
        // shape is waited for, as what it cuts out would otherwise show whole.
        if (change == Gpu::Stencil::Raise) {
            Picture::FrameBudget waiting{m_budget.uploadPixels, std::chrono::steady_clock::time_point::max(),
                                         m_budget.frame};
            m_shapeTextures[mask] = textureOf(quad, Footprint(quad, m_screen), waiting, false).id;
            m_budget.uploadPixels = waiting.uploadPixels;
        }
        append(quad, {.texture = m_shapeTextures[mask],
                      .blend = false,
                      .scissor = {0, 0, m_screen.x, m_screen.y},
                      .stencil = change,
                      .level = static_cast<int>(m_stencilled.size())});
    }

    void append(const Quad& quad, const Gpu::State& state) {
        constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        if (m_batches.empty() || m_batches.back().state != state) m_batches.push_back({state});
        const Color straight = glm::clamp(quad.color, 0.f, 1.f);
        const Color color(Vec3(straight) * straight.a, straight.a);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Vec2 uv = quad.uv.at(kCorners[corner]);
            m_vertices.push_back({quad.corners[corner], {uv.x, 1 - uv.y}, color});
            ++m_batches.back().vertexCount;
        }
    }

    Gpu& m_gpu;
    const DrawList& m_list;
    glm::ivec2 m_screen;
    bool m_spreadsUploads;
    std::vector<Gpu::Vertex> m_vertices;
    std::vector<Gpu::Batch> m_batches;
    Picture::FrameBudget m_budget{kUploadBudget, std::chrono::steady_clock::now() + kWaitForDecoding,
                                  Picture::beginFrame()};
    std::vector<Footprint> m_footprints;
    std::vector<bool> m_hidden;
    std::vector<int> m_stencilled;
    std::vector<Picture*> m_outOfSight;
    std::vector<Gpu::Texture> m_shapeTextures = std::vector<Gpu::Texture>(m_list.masks.size());
};

}  // namespace

void Renderer::draw(const DrawList& list) {
    Display& display = m_platform.display();
    FrameBuilder(m_platform.gpu(), list, display.pixelSize(), display.drawsEveryFrame()).draw();
}

Pixels Renderer::readPixels() {
    return m_platform.gpu().readFrame();
}

}  // namespace lumo
