#pragma once

#include "engine/scene/Component.h"

namespace lumo {

/// Lets touches pass through its object and all below it, down to the next `Canvas`.
class TouchIgnore : public Component {
public:
    void affect(DrawState& state, Painter&) override;
};

}  // namespace lumo
