#pragma once

#include <string>

#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"

namespace lumo {

/// Shows the host's latest toast for a few seconds, above the scene and apart from it: it takes no touches.
class Toast {
public:
    void update(float dt);
    void addTo(DrawList& frame) const;

private:
    PictureRef m_text;
    PictureRef m_plate;
    float m_secondsLeft = 0;
};

}  // namespace lumo
