#pragma once

#include <glm/mat4x4.hpp>

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

namespace lumo {

/// What an object inherits from those above it.
struct DrawState {
    /// From the object's pixels to clip space.
    glm::mat4 matrix{1};
    Color color = kWhite;
    /// The sorting layer and the order within it; the hierarchy decides among equals.
    std::pair<int, int> sorting{0, 0};
    int mask = -1;
    bool visible = true;
    bool touchable = true;
};

/// Walks the scene as the camera sees it. Drawing and hit tests share this walk, so what is touched is what is seen.
class Painter {
public:
    using Visitor = std::function<void(Object&, const DrawState&)>;

    static DrawList paintScene();

    /// Visits every visible object in hierarchy order, passing by the insides of skeletons.
    void walkScene(const Visitor& visit);
    /// Whether a point in clip space is let through by a mask of the last walk and by those around it.
    bool passes(int mask, Vec2 clipPoint) const;

    /// For `Component::paint`. Without a picture it is a plain colour.
    void draw(const DrawState& state, const Rect& box, Picture* picture, Color color = kWhite,
              Rect uv = {{0, 0}, {1, 1}});
    /// For `Component::affect`: from here down, only what lies in `box` (and in `picture`) is seen and touched. The box
    /// is in the pixels of `shape` if one is given.
    void mask(DrawState& state, const Rect& box, Picture* picture = nullptr, ObjectRef shape = {});

    /// Whether this walk is for a picture; work that only the eye would notice can be left out otherwise.
    bool drawing() const { return m_drawing; }

private:
    void walk(Object& object, DrawState state, const Visitor& visit);

    DrawList m_list;
    std::vector<std::pair<int, int>> m_sortings;
    bool m_drawing = false;
};

}  // namespace lumo
