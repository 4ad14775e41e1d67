#pragma once

#include "Text.h"

namespace lumo::bake {

// Runs a program, without a shell, and returns all that it printed. Throws if it fails.
std::string run(const Words& command);

}  // namespace lumo::bake
