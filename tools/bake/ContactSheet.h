#pragma once

#include "Pictures.h"

namespace lumo::bake {

// Draws named pictures side by side on paper, as a PNG file.
void writeContactSheet(const std::vector<std::pair<std::string, Picture>>& pictures, const std::string& file);
// Draws an SVG file's text as a square PNG file of `size` pixels, with its proportions kept.
void writeIcon(const std::string& svg, int size, const std::string& file);

}  // namespace lumo::bake
