#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "Geometry.h"

// Drawing SVG into pixels. `paint` is SVG that stands alone, as Drawing::complete gives it.
namespace lumo::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface rasterise(const std::string& paint, const Box& region, int width, int height);
// The box around all that shows; empty if nothing does.
Box measureInk(const std::string& paint);
// With straight alpha, or with none if every pixel is opaque.
std::string encodeWebp(const Surface& surface);

}  // namespace lumo::bake
