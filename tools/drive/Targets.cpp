/*
 * Restates what the engine's hit test finds as targets in window pixels from the top left.
 */
#include "drive/Targets.h"

#include "engine/draw/Camera.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Object.h"

namespace lumo {

std::vector<Target> findTargets() {
    std::vector<Target> targets;
    for (const HitTest::Target& found : HitTest().targets()) {
        // Flipping the centre and keeping the size avoids swapping the box's top and bottom edges.
        const Rect box = Rect::around(flipVertically(found.box.centre()), found.box.size());
        targets.push_back({found.object->path(), flipVertically(found.at), box, found.drag});
    }
    return targets;
}

Vec2 flipVertically(Vec2 pixels) {
    return {pixels.x, Camera::screenSize().y - pixels.y};
}

}  // namespace lumo
