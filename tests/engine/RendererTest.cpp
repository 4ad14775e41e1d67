#include <gtest/gtest.h>

#include <webp/decode.h>
#include <webp/encode.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/platform/Font.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace lumo {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

/// Draws on a screen of 100 x 100 pixels, counted from the bottom left.
class RendererTest : public testing::Test {
protected:
    static Vec4 corner(float x, float y, float w = 1) { return Vec4(x / 50 - 1, y / 50 - 1, 0, 1) * w; }

    static Quad box(Vec2 min, Vec2 max, Color color = kWhite, int mask = -1) {
        return {.corners = {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)},
                .color = color,
                .mask = mask};
    }

    /// Top left, top right, bottom left, bottom right.
    static Pixels quarters(const std::array<Color, 4>& colors) {
        Pixels pixels({64, 64});
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) pixels.blend(x, y, colors[y / 32 * 2 + x / 32]);
        }
        return pixels;
    }

    void expectDrawn(const DrawList& list, const std::vector<std::pair<glm::ivec2, Color>>& expected) {
        services.renderer.draw(list);
        const Pixels frame = services.renderer.readPixels();
        for (const auto& [at, color] : expected) {
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_NEAR(frame.at(at.x, 99 - at.y)[channel], color[channel] * 255, 2)
                    << "at " << at.x << ", " << at.y;
            }
        }
    }

    /// The pack's disc in this quad, drawn headless, where the frame that first shows a picture decodes it.
    Pixels discDecodedInTheFrame(Quad quad) {
        const PictureRef disc = services.pictures.load("stage/disc");
        quad.picture = disc.get();
        services.renderer.draw({.quads = {quad}});
        return services.renderer.readPixels();
    }

    TempDir dir;
    Pack pack{programDirectory() / "test.pack"};
    HeadlessPlatform platform{{.dataDirectory = dir.path(), .size = {100, 100}}};
    Services services{platform, pack};
};

TEST_F(RendererTest, DrawsPicturesUprightTintedAndBlended) {
    const PictureRef picture = services.pictures.fromPixels(quarters({kRed, kGreen, kWhite, kClear}));
    Quad shown = box({0, 0}, {100, 100}, {1, 1, 0, 0.5f});
    shown.picture = picture.get();
    expectDrawn({.quads = {box({0, 0}, {100, 100}, kGreen), box({0, 0}, {100, 100}, kBlue), shown}},
                {{{25, 75}, {0.5f, 0, 0.5f, 1}}, {{25, 25}, {0.5f, 0.5f, 0.5f, 1}}, {{75, 25}, kBlue}});
    EXPECT_EQ(picture->alphaAt({0.75f, 0.75f}), 1);
    EXPECT_EQ(picture->alphaAt({0.75f, 0.25f}), 0);
}

TEST_F(RendererTest, NestedMasksIntersectAndLeaveNoTraceForTheNext) {
    const PictureRef holed = services.pictures.fromPixels(quarters({kWhite, kClear, kWhite, kWhite}));
    const Quad diamond{.corners = {corner(50, 0), corner(100, 50), corner(50, 100), corner(0, 50)}};
    Quad sprite = box({0, 0}, {100, 100}, kWhite, 0);
    sprite.picture = holed.get();
    const DrawList list{.quads = {box({0, 0}, {100, 100}, kRed, 2), box({55, 55}, {100, 100}, kGreen, 0),
                                  box({0, 0}, {10, 10}, kBlue), box({0, 90}, {100, 100}, kBlue, 3)},
                        .masks = {diamond, sprite, box({0, 30}, {100, 100}, kWhite, 1), box({0, 0}, {20, 100})}};
    expectDrawn(list, {{{40, 60}, kRed},
                       {{60, 40}, kRed},
                       {{52, 70}, kBlack},
                       {{50, 20}, kBlack},
                       {{10, 80}, kBlack},
                       {{65, 65}, kGreen},
                       {{90, 85}, kBlack},
                       {{5, 5}, kBlue},
                       {{10, 95}, kBlue},
                       {{30, 95}, kBlack}});
}

TEST_F(RendererTest, TheFarHalfOfATurningPictureIsNarrower) {
    const PictureRef picture = services.pictures.fromPixels(quarters({kRed, kGreen, kRed, kGreen}));
    const Quad paper{.corners = {corner(0, 0), corner(100, 35, 3), corner(100, 65, 3), corner(0, 100)},
                     .picture = picture.get()};
    expectDrawn({.quads = {paper}}, {{{70, 45}, kRed}, {{70, 55}, kRed}, {{80, 50}, kGreen}, {{90, 90}, kBlack}});
}

/// Counts what the renderer hands the GPU.
class CountingGpu : public Gpu {
public:
    explicit CountingGpu(Gpu& real) : m_real(real) {}

    Texture reserveTexture(glm::ivec2 size) override {
        ++texturesMade;
        return m_real.reserveTexture(size);
    }
    void fill(Texture texture, int level, const Pixels& pixels, int first, int count) override {
        rowsFilled += count;
        m_real.fill(texture, level, pixels, first, count);
    }
    void destroyTexture(Texture texture) override { m_real.destroyTexture(texture); }
    void drawFrame(glm::ivec2 size, Color background, std::span<const Vertex> vertices,
                   std::span<const Batch> batches) override {
        quadsDrawn = 0;
        for (const Batch& batch : batches) {
            const bool cutting = batch.state.stencil == Stencil::Raise || batch.state.stencil == Stencil::Lower;
            if (!cutting) quadsDrawn += batch.vertexCount / 6;
        }
        m_real.drawFrame(size, background, vertices, batches);
    }
    Pixels readFrame() override { return m_real.readFrame(); }

    int texturesMade = 0;
    int rowsFilled = 0;
    /// Those that the last frame drew, leaving out the shapes that the stencil is cut to.
    int quadsDrawn = 0;

private:
    Gpu& m_real;
};

class CountingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    CountingGpu& gpu() override { return m_counting; }

private:
    CountingGpu m_counting{HeadlessPlatform::gpu()};
};

// A quad that lies wholly under an opaque one, within what the masks of both leave, is neither drawn nor has its
// picture made a texture; one that shows at all, or lies under one that can be seen through, is both.
TEST_F(RendererTest, WhatAnOpaqueQuadHidesIsNeitherUploadedNorDrawn) {
    CountingPlatform counting{{.dataDirectory = dir.path(), .size = {100, 100}}};
    Services on{counting, pack};
    const auto red = [&] { return on.pictures.fromPixels(quarters({kRed, kRed, kRed, kRed})); };
    const PictureRef shape = red();
    const PictureRef holed = on.pictures.fromPixels(quarters({kGreen, kGreen, kGreen, kClear}));
    Pixels cornered({256, 256});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const bool corner = std::min(x, 255 - x) + std::min(y, 255 - y) < 8;
            if (!corner) cornered.blend(x, y, kGreen);
        }
    }
    const PictureRef rounded = on.pictures.fromPixels(std::move(cornered));
    const auto withPicture = [](Quad quad, const PictureRef& picture) {
        quad.picture = picture.get();
        return quad;
    };
    // A paper turning about its left edge, its right edge nearer the eye: on the screen it reaches past 90.
    const Quad turning{.corners = {corner(10, 10), corner(95, 5, 1.1f), corner(95, 95, 1.1f), corner(10, 90)},
                       .color = kGreen};
    struct Case {
        const char* what;
        Quad under;
        Quad over;
        std::vector<Quad> masks;
        bool shown;
    };
    const std::vector<Case> cases{
        {"within an opaque box", box({20, 20}, {80, 80}), box({10, 10}, {90, 90}, kGreen), {}, false},
        {"within the screen's backdrop", box({0, 0}, {100, 100}), box({0, 0}, {100, 100}, kGreen), {}, false},
        {"a corner out", box({5, 20}, {80, 80}), box({10, 10}, {90, 90}, kGreen), {}, true},
        {"under a half-clear box", box({20, 20}, {80, 80}), box({10, 10}, {90, 90}, {0, 1, 0, 0.5f}), {}, true},
        {"under a picture with a hole", box({20, 20}, {80, 80}), withPicture(box({10, 10}, {90, 90}), holed), {}, true},
        {"under a turning paper", box({12, 12}, {88, 88}), turning, {}, false},
        {"within a picture clear only at its corners",
         box({20, 20}, {80, 80}),
         withPicture(box({10, 10}, {90, 90}), rounded),
         {},
         false},
        {"under one of those corners",
         box({10, 10}, {13, 13}),
         withPicture(box({10, 10}, {90, 90}), rounded),
         {},
         true},
        {"cut to within the box by its mask",
         box({0, 0}, {100, 100}, kWhite, 0),
         box({10, 10}, {90, 90}, kGreen),
         {box({20, 20}, {80, 80})},
         false},
        {"beside what the box's mask leaves",
         box({20, 20}, {80, 80}),
         box({10, 10}, {90, 90}, kGreen, 0),
         {box({10, 10}, {50, 90})},
         true},
        {"under a box cut by a picture",
         box({20, 20}, {80, 80}),
         box({10, 10}, {90, 90}, kGreen, 0),
         {withPicture(box({0, 0}, {100, 100}), shape)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The textures of what lies over it are made in a frame before.
        on.renderer.draw({.quads = {c.over}, .masks = c.masks});
        const PictureRef picture = red();
        const int madeBefore = counting.gpu().texturesMade;
        on.renderer.draw({.quads = {withPicture(c.under, picture), c.over}, .masks = c.masks});
        EXPECT_EQ(counting.gpu().quadsDrawn, c.shown ? 2 : 1);
        EXPECT_EQ(counting.gpu().texturesMade - madeBefore, c.shown ? 1 : 0);
    }
    // One beyond the screen, however large, hides nothing and is made nothing.
    const PictureRef beyond = red();
    const int madeBefore = counting.gpu().texturesMade;
    on.renderer.draw({.quads = {box({10, 10}, {90, 90}), withPicture(box({100, 0}, {300, 100}), beyond)}});
    EXPECT_EQ(counting.gpu().quadsDrawn, 1);
    EXPECT_EQ(counting.gpu().texturesMade, madeBefore);
}

// Where frames are drawn one after another, once a frame has uploaded a screen's worth, a picture first shown on a
// turning paper or faint waits for the next frame; one shown upright does not, even if it is rotated.
TEST_F(RendererTest, WhatIsSeenLittleWaitsForAFrameWithRoomToUpload) {
    CountingPlatform counting{{.dataDirectory = dir.path(), .size = {100, 100}}};
    counting.display().likeAWindow = true;
    Services on{counting, pack};
    std::vector<PictureRef> pictures;
    const auto withPicture = [&](Quad quad) {
        quad.picture = pictures.emplace_back(on.pictures.fromPixels(quarters({kRed, kRed, kRed, kRed}))).get();
        return quad;
    };
    Quad screen = box({0, 0}, {100, 100});
    const PictureRef large = on.pictures.fromPixels(Pixels({1100, 1000}));
    screen.picture = large.get();
    // A small picture on a paper turning about its left edge, a faint one, and one turned in the plane.
    const Quad turning{.corners = {corner(10, 10), corner(30, 14, 1.2f), corner(30, 36, 1.2f), corner(10, 40)}};
    const Quad faint = box({40, 40}, {60, 60}, {1, 1, 1, 0.2f});
    const Quad rotated{.corners = {corner(80, 60), corner(90, 70), corner(80, 80), corner(70, 70)}};
    const DrawList list{.quads = {screen, withPicture(turning), withPicture(faint), withPicture(rotated)}};
    on.renderer.draw(list);
    EXPECT_EQ(counting.gpu().quadsDrawn, 2);
    EXPECT_EQ(counting.gpu().texturesMade, 2);
    on.renderer.draw(list);
    EXPECT_EQ(counting.gpu().quadsDrawn, 4);
    EXPECT_EQ(counting.gpu().texturesMade, 4);
}

// A picture larger than a frame's budget is filled a band of rows at a time, its smaller levels after its largest,
// and drawn once it is whole. Then shown upright it goes on being filled so, as it was left out already; only as a
// shape that the stencil is cut to is it finished in that frame.
TEST_F(RendererTest, ALargePictureSeenLittleIsFilledOverFrames) {
    CountingPlatform counting{{.dataDirectory = dir.path(), .size = {100, 100}}};
    counting.display().likeAWindow = true;
    Services on{counting, pack};
    CountingGpu& gpu = counting.gpu();
    // Red above, green below: rows filled in the wrong place would show.
    const auto halves = [&] {
        Pixels pixels({1600, 1200});
        for (int y = 0; y < pixels.size.y; ++y) {
            for (int x = 0; x < pixels.size.x; ++x) pixels.blend(x, y, y < 600 ? kRed : kGreen);
        }
        return on.pictures.fromPixels(std::move(pixels));
    };
    const PictureRef picture = halves();
    Quad turning{.corners = {corner(10, 10), corner(60, 14, 1.2f), corner(60, 86, 1.2f), corner(10, 90)},
                 .picture = picture.get()};
    const int allRows = 1200 + 600 + 300 + 150;
    std::vector<int> rowsEachFrame;
    for (int frame = 0; frame < 6 && gpu.quadsDrawn == 0; ++frame) {
        const int before = gpu.rowsFilled;
        on.renderer.draw({.quads = {turning}});
        rowsEachFrame.push_back(gpu.rowsFilled - before);
    }
    EXPECT_EQ(rowsEachFrame, (std::vector<int>{656, 767, 827})) << "a million pixels and a band more a frame";
    EXPECT_EQ(gpu.rowsFilled, allRows);
    EXPECT_EQ(gpu.texturesMade, 1);
    const Pixels frame = on.renderer.readPixels();
    EXPECT_EQ(frame.at(15, 99 - 80)[0], 255);
    EXPECT_EQ(frame.at(15, 99 - 20)[1], 255);

    Quad flat = box({0, 0}, {100, 100});
    for (const bool asShape : {false, true}) {
        SCOPED_TRACE(asShape ? "as a shape" : "upright");
        const PictureRef next = halves();
        const int before = gpu.rowsFilled;
        turning.picture = next.get();
        on.renderer.draw({.quads = {turning}});
        EXPECT_LT(gpu.rowsFilled - before, allRows);
        flat.picture = next.get();
        on.renderer.draw(asShape ? DrawList{.quads = {box({0, 0}, {100, 100}, kWhite, 0)}, .masks = {flat}}
                                 : DrawList{.quads = {flat}});
        EXPECT_EQ(gpu.rowsFilled - before == allRows, asShape);
        EXPECT_EQ(gpu.quadsDrawn, asShape ? 1 : 0);
    }
}

TEST_F(RendererTest, DecodesADownloadUnlessItIsDamagedOrHuge) {
    ASSERT_TRUE(writePng(quarters({kRed, kRed, kRed, kClear}), dir / "small.png"));
    ASSERT_TRUE(writePng(Pixels({9000, 1}), dir / "wide.png"));
    const std::string png = *platform.storage().read("small.png");
    const PictureRef picture = services.pictures.fromEncoded(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->rect().size(), Vec2(64, 64));
    EXPECT_EQ(picture->alphaAt({0.9f, 0.1f}), 0);
    for (const std::string& bad :
         {png.substr(0, 60), *platform.storage().read("wide.png"), std::string("<svg/>"), std::string()}) {
        EXPECT_FALSE(services.pictures.fromEncoded(bad));
    }
}

// Far smaller than its pixels, a fine pattern comes out as its mean, whatever its size, from the texture's own
// smaller levels.
TEST_F(RendererTest, APictureShownSmallIsTheMeanOfItsPixels) {
    for (const glm::ivec2 size : {glm::ivec2(96, 96), glm::ivec2(101, 67)}) {
        Pixels stripes(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; x += 2) stripes.blend(x, y, kWhite);
        }
        const PictureRef picture = services.pictures.fromPixels(stripes);
        Quad small = box({40, 40}, {48, 48});
        small.picture = picture.get();
        services.renderer.draw({.quads = {small}});
        const Pixels frame = services.renderer.readPixels();
        EXPECT_NEAR(frame.at(44, 55)[0], 128, 12) << size.x;
        EXPECT_NEAR(frame.at(44, 55)[3], 255, 2) << size.x;
    }
}

// Each pixel of a halved picture is the mean of the two by two it covers, or of the one or two there are at the
// edge of a picture one pixel wide or high.
TEST(Pixels, HalvingAveragesWhatEachPixelCovers) {
    for (const glm::ivec2 size :
         {glm::ivec2(6, 4), glm::ivec2(7, 5), glm::ivec2(1, 5), glm::ivec2(6, 1), glm::ivec2(1, 1)}) {
        Pixels from(size);
        for (std::size_t i = 0; i < from.rgba.size(); ++i) from.rgba[i] = static_cast<std::uint8_t>(i * 37 % 256);
        const Pixels to = halved(from);
        ASSERT_EQ(to.size, glm::max(size / 2, 1));
        for (int y = 0; y < to.size.y; ++y) {
            for (int x = 0; x < to.size.x; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    int sum = 0, count = 0;
                    for (int dy = 0; dy < 2; ++dy) {
                        for (int dx = 0; dx < 2; ++dx) {
                            if (2 * x + dx >= size.x || 2 * y + dy >= size.y) continue;
                            sum += from.at(2 * x + dx, 2 * y + dy)[channel];
                            ++count;
                        }
                    }
                    EXPECT_NEAR(to.at(x, y)[channel], static_cast<double>(sum) / count, 0.5)
                        << size.x << "x" << size.y << " at " << x << "," << y;
                }
            }
        }
    }
}

// A size that is the stored one halved is made from a whole decode, which is quicker than the decoder's own scaling
// and must come out as it would.
TEST_F(RendererTest, APictureDecodedAtHalfItsSizeIsWhatTheDecoderWouldScaleItTo) {
    const Bytes webp = pack.blob(AssetKind::Picture, "stage/disc");
    const glm::ivec2 stored = webpSize(webp);
    for (const glm::ivec2 size : {stored / 2, stored / 4, stored / 2 + glm::ivec2(1, 0)}) {
        Pixels scaled = Pixels::unfilled(size);
        WebPDecoderConfig config;
        ASSERT_TRUE(WebPInitDecoderConfig(&config));
        config.options.use_scaling = 1;
        config.options.scaled_width = size.x;
        config.options.scaled_height = size.y;
        config.output.colorspace = MODE_rgbA;
        config.output.is_external_memory = 1;
        config.output.u.RGBA = {scaled.rgba.data(), size.x * 4, scaled.rgba.size()};
        ASSERT_EQ(WebPDecode(webp.data(), webp.size(), &config), VP8_STATUS_OK);

        const Pixels decoded = decodeWebp(webp, size);
        ASSERT_EQ(decoded.size, size);
        long difference = 0;
        for (std::size_t i = 0; i < scaled.rgba.size(); ++i) difference += std::abs(decoded.rgba[i] - scaled.rgba[i]);
        EXPECT_LT(static_cast<double>(difference) / static_cast<double>(scaled.rgba.size()), 2.0) << size.x;
    }
}

// The decoder scales a large picture as it decodes, holding none of ours at the stored size; what it holds of its
// own is counted where it holds planes of the whole picture: for transparency, or a picture stored without loss.
TEST(Pixels, ALargePictureWantedSmallerIsScaledByTheDecoderWithoutHoldingItWhole) {
    // Red on the left, blue on the right.
    const glm::ivec2 stored{1600, 1600}, wanted = stored / 2;
    std::vector<std::uint8_t> rgba(4 * stored.x * stored.y, 255);
    for (int y = 0; y < stored.y; ++y) {
        for (int x = 0; x < stored.x; ++x) {
            std::uint8_t* pixel = &rgba[4 * (y * stored.x + x)];
            pixel[0] = x < stored.x / 2 ? 255 : 0, pixel[1] = 0, pixel[2] = x < stored.x / 2 ? 0 : 255;
        }
    }
    const auto encoded = [&](bool lossless) {
        std::uint8_t* bytes = nullptr;
        const std::size_t size = lossless
                                     ? WebPEncodeLosslessRGBA(rgba.data(), stored.x, stored.y, 4 * stored.x, &bytes)
                                     : WebPEncodeRGBA(rgba.data(), stored.x, stored.y, 4 * stored.x, 90, &bytes);
        std::vector<std::uint8_t> webp(bytes, bytes + size);
        WebPFree(bytes);
        return webp;
    };
    const std::size_t wantedBytes = 4u * wanted.x * wanted.y, storedPixels = 1u * stored.x * stored.y;
    for (const bool lossless : {false, true}) {
        SCOPED_TRACE(lossless ? "lossless" : "lossy");
        const std::vector<std::uint8_t> webp = encoded(lossless);
        ASSERT_FALSE(webp.empty());
        const WebpHeader header = webpHeader(std::span(webp).first(64));
        EXPECT_EQ(header.size, stored);
        EXPECT_EQ(header.decodedWhole, lossless);
        EXPECT_EQ(webpDecodingBytes(header, wanted), wantedBytes + (lossless ? 6 * storedPixels : 0));
        const Pixels decoded = decodeWebp(webp, wanted);
        ASSERT_EQ(decoded.size, wanted);
        for (const auto& [at, color] :
             {std::pair{glm::ivec2(100, 400), Color(1, 0, 0, 1)}, {{700, 400}, Color(0, 0, 1, 1)}}) {
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_NEAR(decoded.at(at.x, at.y)[channel], color[channel] * 255, 3) << at.x;
            }
        }
    }
    // A small one is decoded whole, and then halved; the pack's have transparency.
    const Pack pack{programDirectory() / "test.pack"};
    const Bytes disc = pack.blob(AssetKind::Picture, "stage/disc");
    const WebpHeader discHeader = webpHeader(disc.first(64));
    EXPECT_EQ(discHeader.size, webpSize(disc));
    EXPECT_TRUE(discHeader.decodedWhole);
    EXPECT_GT(webpDecodingBytes(discHeader, discHeader.size / 2), 4u * discHeader.size.x * discHeader.size.y);
}

/// Draws the picture in that box until it is drawn as `expected`; the frames before it must leave it out whole.
bool shownSoon(Services& on, const Quad& quad, const PictureRef& picture, const Pixels& expected) {
    on.renderer.draw({});
    const Pixels without = on.renderer.readPixels();
    Quad showing = quad;
    showing.picture = picture.get();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        on.renderer.draw({.quads = {showing}});
        const Pixels frame = on.renderer.readPixels();
        if (frame == expected) return true;
        if (!(frame == without) || std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
    }
}

// A picture is decoded on a worker as soon as it is loaded, for the screen at rest, and again when it grows on the
// screen. The frames that show it first wait a little for those pixels, and leave it out until they have come; later
// ones show the texture there is until the sharper one has come. It may be shown small first, or large at once.
TEST_F(RendererTest, APictureDecodedOnAWorkerIsDrawnAsIfDecodedInTheFrame) {
    const Quad small = box({46, 46}, {54, 54}), large = box({10, 10}, {90, 90});
    const auto drawn = [](Services& on, const Quad& quad, const PictureRef& picture) {
        Quad showing = quad;
        showing.picture = picture.get();
        on.renderer.draw({.quads = {showing}});
        return on.renderer.readPixels();
    };
    const Pixels smallInTheFrame = drawn(services, small, services.pictures.load("stage/disc"));
    const Pixels largeInTheFrame = drawn(services, large, services.pictures.load("stage/disc"));

    HeadlessPlatform window({.dataDirectory = dir.path(), .size = {100, 100}});
    window.display().likeAWindow = true;
    for (const bool smallFirst : {true, false}) {
        Services ahead(window, pack);
        const PictureRef disc = ahead.pictures.load("stage/disc");
        if (smallFirst) {
            EXPECT_TRUE(shownSoon(ahead, small, disc, smallInTheFrame));
        }
        ahead.renderer.draw({});
        const Pixels without = ahead.renderer.readPixels();
        const auto start = std::chrono::steady_clock::now();
        for (Pixels frame = drawn(ahead, large, disc); !(frame == largeInTheFrame); frame = drawn(ahead, large, disc)) {
            // Meanwhile the small texture is stretched over the large quad.
            if (!(frame == without)) {
                EXPECT_EQ(frame.at(50, 50)[0], 255);
                EXPECT_EQ(frame.at(50, 50)[2], 0);
                EXPECT_EQ(frame.at(5, 5)[0], 0);
            }
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "no sharper texture";
        }
    }
}

/// The resident kilobytes of the mapping of the file `name`.
long residentOfMapping(const std::string& name) {
    std::ifstream smaps("/proc/self/smaps");
    long kilobytes = 0;
    bool inFile = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's line starts with its address; the lines of its figures with a capital.
        if (line.empty()) continue;
        if (std::isupper(static_cast<unsigned char>(line.front())) == 0) {
            inFile = line.ends_with("/" + name);
        } else if (inFile && line.starts_with("Rss:")) {
            kilobytes += std::atol(line.c_str() + line.find_first_of("0123456789"));
        }
    }
    return kilobytes;
}

// The system maps a file's pages in large runs around a byte read through a mapping, and keeps them there: a few
// bytes of each picture read so kept much of the pack resident. A picture decoded ahead is read from the file alone.
TEST_F(RendererTest, APictureDecodedAheadLeavesThePacksMappingAlone) {
    PackWriter writer;
    const std::vector<std::uint8_t> filler(8 << 20, 7);
    writer.add(AssetKind::Picture, "a/filler", pack.meta(AssetKind::Picture, "stage/disc"), filler);
    writer.add(AssetKind::Picture, "b/disc", pack.meta(AssetKind::Picture, "stage/disc"),
               pack.copy(pack.blob(AssetKind::Picture, "stage/disc")));
    writer.write(dir.path() / "far.pack");
    const Pack far(dir.path() / "far.pack");

    HeadlessPlatform window({.dataDirectory = dir.path(), .size = {100, 100}});
    window.display().likeAWindow = true;
    Services ahead(window, far);
    const long opened = residentOfMapping("far.pack");
    ASSERT_GT(opened, 0);
    Quad showing = box({10, 10}, {90, 90});
    const PictureRef inTheFrame = services.pictures.load("stage/disc");
    showing.picture = inTheFrame.get();
    services.renderer.draw({.quads = {showing}});
    const Pixels expected = services.renderer.readPixels();
    const PictureRef disc = ahead.pictures.load("b/disc");
    showing.picture = disc.get();
    const auto start = std::chrono::steady_clock::now();
    for (bool shown = false; !shown; shown = ahead.renderer.readPixels() == expected) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "not decoded";
        ahead.renderer.draw({.quads = {showing}});
    }
    EXPECT_EQ(residentOfMapping("far.pack"), opened);
}

// One loaded while pictures wait is decoded once it is prepared or shown; one let go is made anew.
TEST_F(RendererTest, APictureLeftWaitingOrLetGoIsDrawnAsIfDecodedInTheFrame) {
    const Quad small = box({46, 46}, {54, 54});
    const Pixels inTheFrame = discDecodedInTheFrame(small);

    HeadlessPlatform window({.dataDirectory = dir.path(), .size = {100, 100}});
    window.display().likeAWindow = true;
    Services ahead(window, pack);
    PictureRef disc;
    {
        const Pictures::Waiting waiting(ahead.pictures);
        disc = ahead.pictures.load("stage/disc");
    }
    EXPECT_TRUE(shownSoon(ahead, small, disc, inTheFrame));
    // Kept while it was shown in the last two frames, and let go after.
    const auto letGo = [&] {
        disc->letGo();
        Quad showing = small;
        showing.picture = disc.get();
        ahead.renderer.draw({.quads = {showing}});
        const bool kept = ahead.renderer.readPixels() == inTheFrame;
        for (int frame = 0; frame < 2; ++frame) ahead.renderer.draw({});
        disc->letGo();
        return kept;
    };
    EXPECT_TRUE(letGo());
    EXPECT_TRUE(shownSoon(ahead, small, disc, inTheFrame));
    EXPECT_TRUE(letGo());
    disc->prepare();
    EXPECT_TRUE(shownSoon(ahead, small, disc, inTheFrame));
}

// A picture drawn out of sight, such as on a page that is about to slide on, is made a texture in the frames before
// from what was decoded ahead, so that the frame that brings it into view makes none; one never prepared is not.
TEST_F(RendererTest, APictureOutOfSightIsReadyWhenItComesIntoView) {
    Quad showing = box({46, 46}, {54, 54});
    const Pixels inTheFrame = discDecodedInTheFrame(showing);

    PackWriter writer;
    for (const char* key : {"a/disc", "b/disc"}) {
        writer.add(AssetKind::Picture, key, pack.meta(AssetKind::Picture, "stage/disc"),
                   pack.copy(pack.blob(AssetKind::Picture, "stage/disc")));
    }
    writer.write(dir.path() / "two.pack");
    const Pack two(dir.path() / "two.pack");
    CountingPlatform counting{{.dataDirectory = dir.path(), .size = {100, 100}}};
    counting.display().likeAWindow = true;
    Services on{counting, two};
    CountingGpu& gpu = counting.gpu();
    PictureRef waiting;
    {
        const Pictures::Waiting left(on.pictures);
        waiting = on.pictures.load("b/disc");
    }
    const PictureRef disc = on.pictures.load("a/disc");
    Quad beside = box({146, 46}, {154, 54}), besideToo = beside;
    beside.picture = disc.get();
    besideToo.picture = waiting.get();
    const auto start = std::chrono::steady_clock::now();
    while (gpu.texturesMade == 0) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "not decoded";
        on.renderer.draw({.quads = {beside, besideToo}});
    }
    on.renderer.draw({.quads = {beside, besideToo}});
    EXPECT_EQ(gpu.quadsDrawn, 0);
    EXPECT_EQ(gpu.texturesMade, 1);
    showing.picture = disc.get();
    on.renderer.draw({.quads = {showing, besideToo}});
    EXPECT_EQ(gpu.texturesMade, 1);
    EXPECT_EQ(on.renderer.readPixels(), inTheFrame);
}

TEST_F(RendererTest, TextWrapsWithoutStrandingPunctuation) {
    const auto sizeOf = [&](const char* text) { return services.pictures.text({text, 100, 450})->rect().size(); };
    const float line = sizeOf("鱼").y;
    EXPECT_EQ(sizeOf("鱼儿会游泳"), Vec2(400, 2 * line));
    EXPECT_EQ(sizeOf("鱼儿游泳。"), Vec2(300, 2 * line));
    EXPECT_EQ(sizeOf("鱼\n\n儿"), Vec2(100, 3 * line));
    EXPECT_EQ(sizeOf("fish swimming").x, sizeOf("swimming").x);
}

TEST(Font, ReadsLittleOfALargeFileAndReportsOneThatCannotBeRead) {
    const Pack pack{programDirectory() / "test.pack"};
    const Bytes file = pack.blob(AssetKind::File, "font/main");
    ASSERT_GT(file.size(), 4u << 20);
    std::size_t read = 0;
    Font font(file.size(), [&](std::size_t offset, std::span<std::uint8_t> into) {
        ASSERT_LE(offset + into.size(), file.size());
        read += into.size();
        std::ranges::copy(file.subspan(offset, into.size()), into.begin());
    });
    Pixels drawn({200, 100});
    for (const int size : {40, 72}) {
        for (const char32_t character : U"鱼儿会游泳小树发芽") font.paint(drawn, character, size, {10, 80}, kBlack);
    }
    EXPECT_GT(font.advance(U'鱼'), 0.5f);
    EXPECT_TRUE(std::ranges::any_of(drawn.rgba, [](std::uint8_t value) { return value > 0; }));
    EXPECT_LT(read, file.size() / 4);

    const auto failing = [](std::size_t, std::span<std::uint8_t>) { throw PackError("the asset pack cannot be read"); };
    EXPECT_THROW(Font(file.size(), failing), PlatformError);
}

}  // namespace
}  // namespace lumo
