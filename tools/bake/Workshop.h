#pragma once

#include <nlohmann/json.hpp>

#include "Pictures.h"
#include "Sounds.h"
#include "Sources.h"

namespace lumo::bake {

using Json = nlohmann::json;

// What the makers of layouts and clips share, across threads.
struct Workshop {
    const Sources& sources;
    Pictures& pictures;
    Sounds& sounds;
    Errors& errors;
    const Json& schema;  // null when components are not to be checked
};

}  // namespace lumo::bake
