#pragma once

#include <map>

#include "Yaml.h"

namespace lumo::bake {

using Parameters = std::map<std::string, Yaml, std::less<>>;

// Replaces each `$name` and `$(arithmetic)` in a scalar. One that stands alone may give any YAML.
Yaml substitute(const Yaml& scalar, const Parameters& parameters);

}  // namespace lumo::bake
