#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

#include "Geometry.h"

// Drawing SVG into pixels. `paint` is SVG that stands alone, as Drawing::complete gives it.
namespace lumo::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface rasterise(const std::string& paint, const Box& region, int width, int height);
// The box around all that shows; empty if nothing does.
Box measureInk(const std::string& paint);
// Of the ground within `margin` of some words, which `with` draws and `without` does not, the share that is unlike
// the colour of most of it: of the shape that the words stand on. `ground` is the paint under all words, lest
// lettering drawn over its own outline count as a shape. None where they stand on no one solid colour.
std::optional<double> overhang(const std::string& with, const std::string& without, const std::string& ground,
                               const Box& region, double margin);
// With straight alpha, or with none if every pixel is opaque.
std::string encodeWebp(const Surface& surface);

}  // namespace lumo::bake
