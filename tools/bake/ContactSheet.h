#pragma once

#include "Pictures.h"

namespace lumo::bake {

// Draws named pictures side by side on paper, as a PNG file.
void writeContactSheet(const std::vector<std::pair<std::string, Picture>>& pictures, const std::string& file);

}  // namespace lumo::bake
