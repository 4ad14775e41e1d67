#pragma once

#include "Workshop.h"

namespace lumo::bake {

// The record of a layout or skeleton, and those of the animators in it by their keys.
struct BakedTree {
    Json record;
    std::map<std::string, Json> animators;
};

BakedTree bakeLayout(const Sources::Declaration& declaration, Workshop& workshop);

}  // namespace lumo::bake
