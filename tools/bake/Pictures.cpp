/*
 * Frames a drawing as paint with a region and a rectangle, checks that its words stay on the shape
 * beneath them, and collects bitmaps under keys. Rasterising for the pack waits until webp() is
 * called. Ink boxes, overhangs and encoded bytes go through a memo and then the cache under the
 * same recipe, so a recipe must hold whatever its result depends on.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Raster.h"

namespace lumo::bake {
namespace {

constexpr int longestSide = 2048;

// The ways down from `element` to each text in it.
void findTexts(const SvgElement& element, std::vector<size_t>& way, std::vector<std::vector<size_t>>& found) {
    // `way` is one stack of child indices, pushed before each descent and popped after it, so a
    // copy is taken only where a text is found.
    if (element.tag == "text") found.push_back(way);
    for (size_t i = 0; i < element.children.size(); ++i) {
        way.push_back(i);
        findTexts(element.children[i], way, found);
        way.pop_back();
    }
}

// An excess of up to a hundredth of a pixel adds none: 100.005 gives 100, and 100.02 gives 101.
int pixelsFor(double length) {
    return std::clamp(static_cast<int>(std::ceil(length - .01)), 1, longestSide);
}

}  // namespace

// Leaves out `rect`, so pictures that differ in that alone share an encoding, though add() makes
// different keys for them.
std::string Pictures::Bitmap::recipe() const {
    return join({"webp 1", std::to_string(width), std::to_string(height), picture.region.text(), picture.paint});
}

Picture Pictures::load(const Yaml& source) {
    return frame(drawing(source), source);
}

Picture Pictures::frame(const Drawing& drawing, const Yaml& source) {
    Picture picture{drawing.complete(drawing.write(drawing.root)), {}, {}, source.where};
    picture.region = drawing.viewBox ? *drawing.viewBox : ink(picture.paint, source.where);
    if (picture.region.empty()) source.fail("this picture draws nothing");

    Box& region = picture.region;
    Point scale{1, 1};
    if (source.find("text")) {
        // Lettering is as high as its line, so that words side by side share a baseline.
        const double halfLine = drawing.root.number("font-size") * .6;
        const double halfHeight = std::max({halfLine, -region.y, region.bottom()});
        // The box is centred on the origin, whichever side the ink leans to: ink from -40 to 30
        // gives a width of 2 * (40 + 1) = 82.
        region = Box::around({}, 2 * std::ceil(std::max(-region.x, region.right()) + 1), 2 * std::ceil(halfHeight));
    } else if (const Yaml* size = source.find("size")) {
        if (source.find("scale")) size->fail("give 'size' or 'scale', not both");
        const auto wanted = size->numbers(1, 2);
        // The smaller ratio keeps the proportions, and the region then grows to fill the wanted
        // size. A region of 100 by 50 with a size of 200 by 200 gets scale 2 and becomes 100 by
        // 100.
        scale.x = scale.y = std::min(wanted.front() / region.width, wanted.back() / region.height);
        region = Box::around(region.middle(), wanted.front() / scale.x, wanted.back() / scale.y);
    } else if (const Yaml* factor = source.find("scale")) {
        const auto factors = factor->numbers(1, 2);
        scale = {factors.front(), factors.back()};
    }
    if (scale.x <= 0 || scale.y <= 0) source.fail("a picture's size must be above 0 (mirror the object instead)");
    picture.rect =
        Matrix::scaling(scale.x, scale.y) * Matrix::translation(-drawing.origin.x, -drawing.origin.y) * region;
    if (!source.find("text")) checkLettering(drawing, picture);
    return picture;
}

void Pictures::checkLettering(const Drawing& drawing, const Picture& picture) {
    constexpr double margin = .1;     // of the font's size
    constexpr double mostOff = .002;  // of the ground around the words: the shape's own soft edge
    if (!contains(picture.paint, "<text")) return;
    std::vector<std::vector<size_t>> texts;
    std::vector<size_t> way;
    findTexts(drawing.root, way, texts);
    const auto textAt = [](auto& root, const std::vector<size_t>& way) {
        auto* element = &root;
        for (size_t i : way) element = &element->children[i];
        return element;
    };
    SvgElement bare = drawing.root;
    // Texts are hidden and not removed, as removing one would shift the indices that lead to the
    // others.
    for (const std::vector<size_t>& textWay : texts) textAt(bare, textWay)->attributes["opacity"] = "0";
    const std::string ground = drawing.complete(drawing.write(bare));
    for (const std::vector<size_t>& textWay : texts) {
        // The font's size as inherited, in the picture's units.
        double size = 16;
        double scale = 1;
        for (size_t depth = 0; depth <= textWay.size(); ++depth) {
            const SvgElement* step = textAt(drawing.root, {textWay.begin(), textWay.begin() + depth});
            // The root of the determinant is the mean scale of both axes: a doubling has
            // determinant 4 and counts as 2.
            scale *= std::sqrt(std::abs(step->transform().determinant()));
            size = step->number("font-size", size);
        }
        SvgElement root = drawing.root;
        SvgElement* element = textAt(root, textWay);
        element->attributes["opacity"] = "0";
        // Each text is judged alone: `without` lacks just this one, whereas `ground` lacks them
        // all.
        const std::string without = drawing.complete(drawing.write(root));
        const double reach = margin * size * scale;
        const std::string recipe =
            "overhang 1 " + hashOf(join({picture.paint, without, ground, picture.region.text(), formatNumber(reach)}));
        const std::string off = overhangs.get(recipe, [&] {
            return cache.get(recipe, [&] {
                // The cache holds strings, so the lack of a verdict is stored as "-" and need not
                // be worked out again.
                const std::optional<double> share = overhang(picture.paint, without, ground, picture.region, reach);
                return share ? formatNumber(*share) : "-";
            });
        });
        if (off != "-" && std::stod(off) > mostOff) element->fail("these words run off the shape under them");
    }
}

Box Pictures::ink(const std::string& paint, const Where& where) {
    const std::string recipe = "ink 2 " + hashOf(paint);
    try {
        return inks.get(recipe, [&] {
            Box box;
            std::istringstream(cache.get(recipe, [&] { return measureInk(paint).text(); })) >> box.x >> box.y >>
                box.width >> box.height;
            return box;
        });
    } catch (const std::exception& error) {
        // Askers of the same paint share one failure, so each adds its own place here.
        throw Error(where, error.what());
    }
}

double Pictures::density(const Box& rect, double zoom) {
    constexpr double stepsPerDoubling = 4;
    constexpr double slack = .3;  // of a step: a breath is not worth a larger bitmap
    constexpr double leastZoom = 1.0 / 64;
    // Four steps to a doubling: zoom 1.05 gives .28 - .3, which rounds up to step 0 and density 1;
    // zoom 1.1 gives .55 - .3, so step 1 and density 1.19.
    const double step = std::ceil(std::log2(std::max(zoom, leastZoom)) * stepsPerDoubling - slack);
    return std::min(std::exp2(step / stepsPerDoubling), longestSide / std::max(rect.width, rect.height));
}

std::string Pictures::add(Picture picture, double density, std::string key) {
    // Copied first, because `picture` is moved from before the sizes are computed.
    const Box rect = picture.rect;
    Bitmap bitmap{std::move(picture), pixelsFor(rect.width * density), pixelsFor(rect.height * density)};
    if (key.empty()) key = "picture/" + hashOf(rect.text() + bitmap.recipe());
    std::lock_guard lock(mutex);
    // A key that is already there keeps its first bitmap.
    bitmaps.try_emplace(key, std::move(bitmap));
    return key;
}

std::string Pictures::webp(const Bitmap& bitmap) {
    const std::string recipe = hashOf(bitmap.recipe());
    return webps.get(recipe, [&] {
        return cache.get(recipe, [&] {
            return encodeWebp(rasterise(bitmap.picture.paint, bitmap.picture.region, bitmap.width, bitmap.height));
        });
    });
}

}  // namespace lumo::bake
