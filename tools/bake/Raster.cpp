/*
 * Draws SVG paint with librsvg and cairo, measures what shows of it, tells how far words run off
 * their ground, and encodes surfaces as WebP. Whatever needs pixels gets them from rasterise(),
 * with colours premultiplied by alpha. Measuring and comparing use them as they are, while
 * encodeWebp() first makes the colours straight if any pixel lets something through. Failures of
 * librsvg become exceptions through fail().
 */
#include "Raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

#include "Text.h"

namespace lumo::bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    // The message is copied before the error that owns it is freed. `error` may be null.
    const std::string reason = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error("broken SVG: " + reason);
}

// The region becomes the view box and may be stretched unevenly, so that it fills whatever
// viewport the caller draws into.
Handle open(const std::string& paint, const Box& region) {
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="LXGW WenKai" )"
                             R"(preserveAspectRatio="none" viewBox=")" +
                             region.text() + "\">" + paint + "</svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle) fail(error);
    return handle;
}

// The pixels of a surface as 0xAARRGGBB. Four bytes a pixel leave no gap between rows.
struct Pixels {
    explicit Pixels(const Surface& surface)
        : width(cairo_image_surface_get_width(surface.get())),
          height(cairo_image_surface_get_height(surface.get())),
          values(static_cast<size_t>(width) * height) {
        std::memcpy(values.data(), cairo_image_surface_get_data(surface.get()), values.size() * sizeof(uint32_t));
    }

    int width;
    int height;
    std::vector<uint32_t> values;
};

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

// The mean of premultiplied pixels as a straight colour, in which the more solid count for more.
struct ColorSum {
    uint64_t red = 0, green = 0, blue = 0, alpha = 0;

    static ColorSum of(uint32_t pixel) { return {pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, alphaOf(pixel)}; }
    void operator+=(const ColorSum& other) {
        red += other.red;
        green += other.green;
        blue += other.blue;
        alpha += other.alpha;
    }
    uint32_t straight() const {
        // Half-covered red has red 128 and alpha 128, which gives 255 again; a clear pixel added
        // to the sum changes nothing. The division runs only when alpha is above 0.
        const auto channel = [&](uint64_t sum) { return std::min<uint64_t>(255, (sum * 255 + alpha / 2) / alpha); };
        return alpha == 0 ? 0 : static_cast<uint32_t>(channel(red) << 16 | channel(green) << 8 | channel(blue));
    }
};

// Filtering mixes in the colour of clear pixels, so those take the colour of the paint around them: of the smallest
// block, in a pyramid of ever larger ones, whose surroundings hold some.
std::vector<uint32_t> surroundingColors(const std::vector<ColorSum>& blocks, int width, int height) {
    const int halfWidth = (width + 1) / 2;
    // A single block has no coarser level. If it holds no paint either, the whole picture is clear
    // and the colour stays 0.
    std::vector<uint32_t> coarse(1);
    if (blocks.size() > 1) {
        std::vector<ColorSum> larger(static_cast<size_t>(halfWidth) * ((height + 1) / 2));
        // Row and column are halved separately: with a width of 5, pixel 13 is in row 2 and column
        // 3, so it goes to block row 1, column 1, which is index 1 * 3 + 1 = 4.
        for (int i = 0; i < width * height; ++i) larger[i / width / 2 * halfWidth + i % width / 2] += blocks[i];
        coarse = surroundingColors(larger, halfWidth, (height + 1) / 2);
    }
    std::vector<uint32_t> colors(blocks.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ColorSum sum;
            for (int v = std::max(0, y - 1); v <= std::min(height - 1, y + 1); ++v) {
                for (int u = std::max(0, x - 1); u <= std::min(width - 1, x + 1); ++u) sum += blocks[v * width + u];
            }
            // The coarser colour serves only where the three by three blocks around this one hold
            // no paint.
            colors[y * width + x] = sum.alpha > 0 ? sum.straight() : coarse[y / 2 * halfWidth + x / 2];
        }
    }
    return colors;
}

void straighten(Pixels& pixels) {
    constexpr uint32_t faintest = 8;  // below this, premultiplying has left too little of the colour
    const int width = (pixels.width + 1) / 2;
    const int height = (pixels.height + 1) / 2;
    const auto blockOf = [&](int i) { return i / pixels.width / 2 * width + i % pixels.width / 2; };
    const int count = pixels.width * pixels.height;
    std::vector<ColorSum> blocks(static_cast<size_t>(width) * height);
    // The sums need premultiplied values, so they are complete before the loop below overwrites
    // the pixels.
    for (int i = 0; i < count; ++i) blocks[blockOf(i)] += ColorSum::of(pixels.values[i]);
    const std::vector<uint32_t> around = surroundingColors(blocks, width, height);
    for (int i = 0; i < count; ++i) {
        uint32_t& pixel = pixels.values[i];
        const uint32_t alpha = alphaOf(pixel);
        // Alpha stays as it was. Red 64 at alpha 128 becomes 128; at alpha 2 a channel could only
        // tell 0, 1 and 2 apart, so the colour comes from the surroundings. Opaque pixels are the
        // same in both forms.
        if (alpha < 255) pixel = alpha << 24 | (alpha < faintest ? around[blockOf(i)] : ColorSum::of(pixel).straight());
    }
}

// Knows nothing of clips and filters, so it only says where to look.
Box outline(const std::string& paint) {
    // The viewport equals the view box, so the rectangles come back in the paint's own units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    const Handle handle = open(paint, {0, 0, 1, 1});
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error)) fail(error);
    return Box{ink.x, ink.y, ink.width, ink.height}.joined({logical.x, logical.y, logical.width, logical.height});
}

struct Probe {
    Box ink;
    bool reachesEdge = false;
};

// Draws the region on a small square and finds the painted pixels, which makes the result exact to
// one pixel, a 400th of the region's side.
Probe probe(const std::string& paint, Box region) {
    constexpr int side = 400;
    // librsvg misplaces anchored text that is scaled unevenly.
    if (contains(paint, "<text")) {
        const double longSide = std::max(region.width, region.height);
        region = Box::around(region.middle(), longSide, longSide);
    }
    const Pixels pixels(rasterise(paint, region, side, side));
    Box ink;
    for (int y = 0; y < side; ++y) {
        const auto row = std::span(pixels.values).subspan(y * side, side);
        const auto first = std::find_if(row.begin(), row.end(), alphaOf);
        if (first == row.end()) continue;
        // The base of a reverse iterator lies one past the element it found, which makes `end`
        // exclusive.
        const auto end = std::find_if(row.rbegin(), row.rend(), alphaOf).base();
        ink = ink.joined({double(first - row.begin()), double(y), double(end - first), 1});
    }
    // Takes pixels back to the paint's units: in a region 200 wide that starts at -100, pixel 100
    // lies at -50.
    const Matrix toRegion{region.width / side, 0, 0, region.height / side, region.x, region.y};
    // The edges are compared in pixels, where the numbers are whole. Ink that touches an edge may
    // go on beyond it.
    return {toRegion * ink, !ink.empty() && (ink.x == 0 || ink.y == 0 || ink.right() == side || ink.bottom() == side)};
}

}  // namespace

Surface rasterise(const std::string& paint, const Box& region, int width, int height) {
    const Handle handle = open(paint, region);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Released before a failure is thrown, as nothing else would free it.
    cairo_destroy(context);
    if (!drawn) fail(error);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

Box measureInk(const std::string& paint) {
    // Without a limit, paint that reaches the edge however far the region grows would keep the
    // loop going for ever.
    constexpr int mostProbes = 6;
    const auto longSide = [](const Box& box) { return std::max(box.width, box.height); };
    const Box guess = outline(paint);
    if (guess.empty()) return {};
    // The outline ignores filters, which can spread paint well beyond it, so their margin is ten
    // times as wide.
    Box region = guess.grown(longSide(guess) * (contains(paint, "<filter") ? .3 : .03) + 2);
    Probe found;
    for (int i = 0; i < mostProbes; ++i) {
        found = probe(paint, region);
        if (found.reachesEdge) {
            region = region.grown(longSide(region) / 2);
        } else if (!found.ink.empty() && longSide(found.ink) < longSide(region) / 3) {
            region = found.ink.grown(longSide(found.ink) / 10);
        } else {
            break;
        }
    }
    return found.ink;
}

// Gives the share of pixels on and near the words whose ground is unlike the main colour there.
// There is no verdict if no words show, or if the ground has no main colour that is nearly opaque.
std::optional<double> overhang(const std::string& with, const std::string& without, const std::string& under,
                               const Box& region, double margin) {
    constexpr double mostPixels = 1024;
    constexpr int drawnOver = 16;  // of a channel, for a pixel to belong to the words
    constexpr int unlike = 48;     // for a pixel of ground to be off the shape
    constexpr double leastShare = .6;
    const double scale = std::min(1.0, mostPixels / std::max(region.width, region.height));
    const int width = std::max(1, static_cast<int>(std::ceil(region.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(region.height * scale)));
    // Pixel counts are rounded up, so the region grows along with them to keep one scale for both
    // axes. A region of 3000 by 1000 gives 1024 by 342 pixels, and its height becomes about 1002.
    const Box even{region.x, region.y, width / scale, height / scale};
    const Pixels drawn(rasterise(with, even, width, height));
    const Pixels rest(rasterise(without, even, width, height));
    const Pixels ground(rasterise(under, even, width, height));
    const auto distance = [](uint32_t p, uint32_t q) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int(p >> shift & 255) - int(q >> shift & 255)));
        return most;
    };

    // The words, grown by the margin one way and then the other.
    const int reach = static_cast<int>(std::ceil(margin * scale));
    std::vector<uint8_t> near(drawn.values.size());
    // A pixel belongs to the words if hiding them changes it.
    for (size_t i = 0; i < near.size(); ++i) near[i] = distance(drawn.values[i], rest.values[i]) > drawnOver;
    // `step` leads from one pixel of a line to the next and `lineStep` from line to line, so the
    // same code grows along rows and along columns. The result goes into a new array, or pixels
    // just marked would spread further.
    const auto grow = [&](int count, int step, int lines, int lineStep) {
        std::vector<uint8_t> grown(near.size());
        for (int line = 0; line < lines; ++line) {
            for (int at = 0; at < count; ++at) {
                for (int other = std::max(0, at - reach); other <= std::min(count - 1, at + reach); ++other) {
                    if (near[line * lineStep + other * step]) {
                        grown[line * lineStep + at * step] = 1;
                        break;
                    }
                }
            }
        }
        near = std::move(grown);
    };
    grow(width, 1, height, width);
    grow(height, width, width, 1);

    std::map<uint32_t, std::pair<int, uint32_t>> colors;  // by their upper bits: how many, and the first met
    int count = 0;
    for (size_t i = 0; i < near.size(); ++i) {
        if (!near[i]) continue;
        ++count;
        // Nearly equal colours share a group: 0xffa1b2c3 and 0xffa8b0cf both fall under
        // 0xffa0b0c0. The first colour met then stands for its group.
        auto& [many, first] = colors.try_emplace(ground.values[i] & 0xf0f0f0f0, 0, ground.values[i]).first->second;
        ++many;
    }
    if (count == 0) return std::nullopt;
    const auto& [most, shape] =
        std::ranges::max_element(colors, {}, [](const auto& entry) { return entry.second.first; })->second;
    // Of 1000 pixels, at least 600 must fall into the largest group.
    if (most < leastShare * count || alphaOf(shape) < 240) return std::nullopt;
    int off = 0;
    for (size_t i = 0; i < near.size(); ++i) off += near[i] && distance(ground.values[i], shape) > unlike;
    // With 5 of 1000 pixels off the shape this is .005, which checkLettering() rejects, as it
    // allows .002.
    return static_cast<double>(off) / count;
}

std::string encodeWebp(const Surface& surface) {
    constexpr float quality = 88;
    Pixels pixels(surface);
    if (std::ranges::any_of(pixels.values, [](uint32_t pixel) { return alphaOf(pixel) < 255; })) straighten(pixels);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("the WebP library does not match its header");
    }
    // Keeps the colours of fully clear pixels, which the encoder may otherwise change, undoing the
    // work of straighten().
    config.exact = 1;
    config.method = 2;
    config.use_sharp_yuv = 1;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = pixels.width;
    picture.height = pixels.height;
    // The picture borrows this memory, and WebPPictureFree() does not free it, so `pixels` must
    // live until the encoding is done.
    picture.argb = pixels.values.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &picture);
    // Copied before the writer's memory is cleared. Both are released before a failure is thrown.
    std::string bytes(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded) throw std::runtime_error("cannot encode a picture");
    return bytes;
}

}  // namespace lumo::bake
