#pragma once

#include "Object.h"

namespace lumo::bake {

// Takes a drawing apart: its parts become children of `object`, and the paint between them nameless layers.
void addRig(Object& object, const Yaml& source, Pictures& pictures);

}  // namespace lumo::bake
