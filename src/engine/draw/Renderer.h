#pragma once

#include "engine/draw/DrawList.h"
#include "engine/platform/Pixels.h"

namespace lumo {

class Platform;

/// Turns a draw list into as few GPU batches as it can.
class Renderer {
public:
    explicit Renderer(Platform& platform) : m_platform(platform) {}

    /// Fills the whole display. Both sides of a quad are drawn.
    void draw(const DrawList& list);
    /// The frame drawn last; `writePng` saves it.
    Pixels readPixels();

private:
    Platform& m_platform;
};

}  // namespace lumo
