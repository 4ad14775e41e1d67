#pragma once

#include "Object.h"

namespace lumo::bake {

// Makes the objects that a layout describes. Null if a drawing is missing, whose parts would all be missed too.
std::unique_ptr<Object> buildTree(const std::string& name, const Yaml& source, Pictures& pictures, Errors& errors);

}  // namespace lumo::bake
