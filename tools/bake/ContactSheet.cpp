/*
 * Lays pictures out in a near-square grid, each above its caption, and writes the sheet as a PNG
 * through cairo. A first pass over the pictures finds a common cell size, and a second rasterises
 * each one and paints it into its cell. Both passes size a picture with the same lambda, so what
 * is drawn fits what was measured.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Raster.h"

namespace lumo::bake {
namespace {

constexpr double longestSide = 1000;
constexpr double largestZoom = 3;
constexpr double margin = 6;
constexpr double captionHeight = 16;

}  // namespace

namespace {

void writePng(const Surface& surface, const std::string& file) {
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace

void writeContactSheet(const std::vector<std::pair<std::string, Picture>>& pictures, const std::string& file) {
    const int count = static_cast<int>(pictures.size());
    // Seven pictures give 3 columns, since the root of 7 is rounded up, and (7 + 2) / 3 = 3 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const double room = longestSide / columns - 2 * margin;
    const auto sizeOf = [&](const Box& rect) {
        // With 3 columns `room` is about 321, so a 200 x 100 picture is zoomed by about 1.6 to 322
        // x 161 pixels, while a 50 x 100 one stops at the largest zoom and becomes 150 x 300.
        const double zoom = std::min(largestZoom, room / std::max(rect.width, rect.height));
        return Point{std::ceil(rect.width * zoom), std::ceil(rect.height * zoom)};
    };
    Point cell;
    for (const auto& [name, picture] : pictures) {
        cell.x = std::max(cell.x, sizeOf(picture.rect).x + 2 * margin);
        cell.y = std::max(cell.y, sizeOf(picture.rect).y + 2 * margin + captionHeight);
    }

    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(cell.x * columns), int(cell.y * rows)),
                        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* pen = owner.get();
    const Rgba paper = parseColor("fdf3dc");
    cairo_set_source_rgb(pen, paper[0], paper[1], paper[2]);
    cairo_paint(pen);
    cairo_select_font_face(pen, "LXGW WenKai", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, captionHeight - 3);
    for (int i = 0; i < count; ++i) {
        const auto& [name, picture] = pictures[i];
        const Point size = sizeOf(picture.rect);
        const Point corner{i % columns * cell.x, i / columns * cell.y};
        const Surface drawn = rasterise(picture.paint, picture.region, int(size.x), int(size.y));
        // Rounding puts the picture on whole pixels; at the half pixel that an odd gap leaves,
        // cairo would blur it.
        cairo_set_source_surface(pen, drawn.get(), std::round(corner.x + (cell.x - size.x) / 2),
                                 std::round(corner.y + (cell.y - captionHeight - size.y) / 2));
        cairo_paint(pen);
        // The picture just painted is still the pen's source, so the caption has to set its colour
        // again.
        cairo_set_source_rgb(pen, .3, .2, .15);
        cairo_move_to(pen, corner.x + margin, corner.y + cell.y - margin);
        cairo_show_text(pen, name.c_str());
    }
    writePng(sheet, file);
}

void writeIcon(const std::string& svg, int size, const std::string& file) {
    // The file's own <svg> fills the square that it is nested in.
    writePng(rasterise(svg, Box{0, 0, 1, 1}, size, size), file);
}

}  // namespace lumo::bake
