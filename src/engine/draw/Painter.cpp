/*
 * Walks the scene depth first from the camera's matrix and turns what the components draw into a
 * sorted list of quads. The walk multiplies in each object's colour and matrix, lets its
 * components change the state, calls the visitor and then hands the state to the children. Quads
 * and their sortings are appended side by side, while masks form chains by index. A point can be
 * tested with passes only after a walk has filled those masks.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

constexpr float kInvisibleAlpha = 1.f / 255;

std::array<Vec4, 4> cornersOf(const glm::mat4& matrix, const Rect& box) {
    return {matrix * Vec4(box.min, 0, 1), matrix * Vec4(box.max.x, box.min.y, 0, 1), matrix * Vec4(box.max, 0, 1),
            matrix * Vec4(box.min.x, box.max.y, 0, 1)};
}

bool covers(const Quad& quad, Vec2 point) {
    const auto flat = [&](int i) { return Vec2(quad.corners[i]) / quad.corners[i].w; };
    // Expresses the point as fractions along the two sides that meet at corner 0: with sides 2 and
    // 4 long, a point 1 along each is at (0.5, 0.25). A quad seen edge on has no inverse and
    // covers nothing.
    const glm::mat2 sides(flat(1) - flat(0), flat(3) - flat(0));
    if (glm::determinant(sides) == 0) return false;
    const Vec2 fraction = glm::inverse(sides) * (point - flat(0));
    return Rect{{0, 0}, {1, 1}}.contains(fraction) && (!quad.picture || quad.picture->alphaAt(fraction) >= 0.5f);
}

}  // namespace

DrawList Painter::paintScene() {
    Painter painter;
    painter.m_drawing = true;
    painter.walkScene([&](Object& object, const DrawState& state) {
        for (const auto& component : object.m_components) {
            if (component->running()) guarded([&] { component->paint(state, painter); });
        }
    });

    std::vector<size_t> order(painter.m_sortings.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, stably, so equal sortings keep the order of the walk: {1,0}, {0,0}, {1,0}
    // gives 1, 0, 2. Masks keep their places, as quads refer to them by index.
    ranges::stable_sort(order, {}, [&](size_t i) { return painter.m_sortings[i]; });

    DrawList list{Camera::main().background, {}, std::move(painter.m_list.masks)};
    list.quads.reserve(order.size());
    for (size_t i : order) list.quads.push_back(painter.m_list.quads[i]);
    return list;
}

void Painter::walkScene(const Visitor& visit) {
    DrawState top;
    top.matrix = Camera::main().worldToClip() * glm::mat4(glm::mat3(1 / kPixelsPerUnit));
    for (Object* root : Scene::get().roots()) walk(*root, top, visit);
}

void Painter::walk(Object& object, DrawState state, const Visitor& visit) {
    if (!object.activeSelf() || (object.sealed && !m_drawing)) return;
    state.color *= object.color;
    if (state.color.a < kInvisibleAlpha || object.localScale.x == 0 || object.localScale.y == 0) return;
    // Comes before the components, so that the boxes they mask with are read in this object's own
    // pixels.
    state.matrix *= object.localMatrix();
    for (const auto& component : object.m_components) {
        if (component->running()) guarded([&] { component->affect(state, *this); });
    }
    if (!state.visible) return;
    visit(object, state);
    for (Object* child : object.m_children) walk(*child, state, visit);
}

bool Painter::passes(int mask, Vec2 clipPoint) const {
    for (; mask >= 0; mask = m_list.masks[mask].mask) {
        if (!covers(m_list.masks[mask], clipPoint)) return false;
    }
    return true;
}

void Painter::draw(const DrawState& state, const Rect& box, Picture* picture, Color color, Rect uv) {
    color *= state.color;
    if (color.a < kInvisibleAlpha || box.empty()) return;
    m_list.quads.push_back({cornersOf(state.matrix, box), picture, uv, color, state.mask});
    m_sortings.push_back(state.sorting);
}

void Painter::mask(DrawState& state, const Rect& box, Picture* picture, ObjectRef shape) {
    const glm::mat4 matrix = shape ? Camera::main().worldToClip() * shape->worldMatrix() : state.matrix;
    // A box whose edges have crossed, say from 0.7 to 0.4, shrinks to nothing at 0.7. Left
    // crossed, it would still cover the points between.
    const Rect sound{box.min, glm::max(box.min, box.max)};
    m_list.masks.push_back({.corners = cornersOf(matrix, sound), .picture = picture, .mask = state.mask});
    state.mask = static_cast<int>(m_list.masks.size()) - 1;
}

}  // namespace lumo
