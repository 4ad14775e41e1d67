#pragma once

#include "Object.h"
#include "Workshop.h"

namespace lumo::bake {

// A skeleton's record, but for its nodes.
Json bakeSkeleton(Object& root, const Yaml& clips, const Yaml& always, const Yaml& skins, Workshop& workshop);

struct BakedAnimator {
    Json record;
    std::vector<int> targets;  // the nodes that its channels count
};
BakedAnimator bakeAnimator(Object& object, Workshop& workshop);

}  // namespace lumo::bake
