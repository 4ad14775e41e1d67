#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/platform/Pixels.h"

namespace lumo {

class Platform;

/// Turns a draw list into as few GPU batches as it can.
class Renderer {
public:
    explicit Renderer(Platform& platform) : m_platform(platform) {}

    /// Fills the whole display. Both sides of a quad are drawn. Then makes the textures of a few of `ahead`, which
    /// are to be shown soon and decoded already, so that the frame that first shows them (the first of a page turn)
    /// need not make them all.
    void draw(const DrawList& list, const std::vector<PictureRef>& ahead = {});
    /// The frame drawn last; `writePng` saves it.
    Pixels readPixels();

private:
    Platform& m_platform;
};

}  // namespace lumo
