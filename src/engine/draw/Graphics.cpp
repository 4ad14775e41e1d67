/*
 * Puts pictures and lettering into the painter's list and changes the draw state that a subtree
 * inherits. For each object the painter first calls affect on its running components and then
 * paint, so a mask, sorting or visibility set here holds for the object itself as well as its
 * children. The walk passes the state down by value, so siblings are not touched and nothing needs
 * undoing.
 */
#include "engine/draw/Graphics.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(Image);
LUMO_COMPONENT(Text);
LUMO_COMPONENT(SortingGroup);
LUMO_COMPONENT(Canvas);
LUMO_COMPONENT(OneSided);
LUMO_COMPONENT(RectMask);
LUMO_COMPONENT(SpriteMask);
LUMO_COMPONENT(Wipe);

PictureRef loadPicture(std::string_view key) {
    return Engine::get().services().pictures.load(key);
}

void Image::setNativeSize() {
    if (picture) object()->setBox(picture->rect());
}

void Image::fields(Fields& field) {
    field("picture", picture);
    field("color", color);
    field("plain", plain);
    field("maskable", maskable);
    field("alphaHitThreshold", alphaHitThreshold);
}

void Image::paint(const DrawState& state, Painter& painter) {
    if (!picture && !plain) return;
    DrawState own = state;
    // Index -1 ends the chain of masks, so nothing clips this quad. The change is made on a copy,
    // as the state is shared with the object's other components.
    if (!maskable) own.mask = -1;
    painter.draw(own, object()->box(), picture.get(), color);
}

struct Text::Lettering {
    TextStyle style;
    PictureRef picture;
};

// Makes the lettering anew only when its style differs from the one kept, then places it in the
// box. In a box from x 0 to 400 with ink 100 wide, left puts the centre at 50 and right at 350.
Rect Text::inkBox() {
    const Rect box = object()->box();
    const TextAlign side = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Centre;
    // With wrapping, the box's width is part of the style, so resizing the box breaks the lines
    // anew.
    const TextStyle style{text, size, wrap ? box.size().x : 0, side};
    if (!m_lettering || m_lettering->style != style) {
        const PictureRef picture = text.empty() ? nullptr : Engine::get().services().pictures.text(style);
        m_lettering = std::make_shared<Lettering>(Lettering{style, picture});
    }
    const Vec2 ink = m_lettering->picture ? m_lettering->picture->rect().size() : Vec2{0, size};
    Vec2 centre = box.centre();
    if (side == TextAlign::Left) centre.x = box.min.x + ink.x / 2;
    if (side == TextAlign::Right) centre.x = box.max.x - ink.x / 2;
    return Rect::around(centre, ink);
}

void Text::fields(Fields& field) {
    field("text", text);
    field("size", size);
    field("color", color);
    field("align", align);
    field("wrap", wrap);
}

void Text::paint(const DrawState& state, Painter& painter) {
    // Must come first, as it creates m_lettering, which is null until then.
    const Rect ink = inkBox();
    if (m_lettering->picture) painter.draw(state, ink, m_lettering->picture.get(), color);
}

void SortingGroup::fields(Fields& field) {
    field("layer", layer);
    field("order", order);
}

void SortingGroup::affect(DrawState& state, Painter&) {
    constexpr std::array<std::string_view, 3> kLayers{"game", "globalAnim", "wnd"};
    if (!layer.empty()) {
        const auto found = ranges::find(kLayers, layer);
        if (found == kLayers.end()) throw std::logic_error("no sorting layer " + layer);
        // "game" becomes 1 and "wnd" 3, which leaves 0 for what has no layer.
        state.sorting.first = static_cast<int>(found - kLayers.begin()) + 1;
    }
    state.sorting.second = order;
}

void Canvas::affect(DrawState& state, Painter& painter) {
    SortingGroup::affect(state, painter);
    state.touchable = true;
}

void OneSided::affect(DrawState& state, Painter&) {
    // The winding of the projected plane, which a mirroring scale turns round without showing its back.
    const auto row = [&](int column) {
        return Vec3(state.matrix[column].x, state.matrix[column].y, state.matrix[column].w);
    };
    const Vec2 scale = object()->totalScale();
    // Columns 0, 1 and 3 carry the plane's x, y and origin; z is 0 on it, so column 2 has no say.
    // Seen edge on, the determinant is 0 and the subtree is hidden.
    state.visible = state.visible && glm::determinant(glm::mat3(row(0), row(1), row(3))) * scale.x * scale.y > 0;
}

void RectMask::fields(Fields& field) {
    field("shape", shape);
}

void RectMask::affect(DrawState& state, Painter& painter) {
    painter.mask(state, (shape ? shape : object())->box(), nullptr, shape);
}

void SpriteMask::fields(Fields& field) {
    field("picture", picture);
    field("shape", shape);
}

void SpriteMask::affect(DrawState& state, Painter& painter) {
    if (picture) painter.mask(state, picture->rect(), picture.get(), shape);
}

void Wipe::affect(DrawState& state, Painter& painter) {
    if (hidden == Vec4(0)) return;
    // Sides that are not wiped stay open, so that parts may move out of the box there.
    const auto edge = [](float fraction) { return fraction > 0 ? fraction : -1.f; };
    const Rect box = object()->box();
    // Needed besides the mask: with hidden.x at 1 and hidden.z at 0, the mask would still leave
    // open the strip from 1 to 2, beyond the box.
    state.visible = state.visible && hidden.x + hidden.z < 1 && hidden.y + hidden.w < 1;
    painter.mask(state, {box.at({edge(hidden.x), edge(hidden.y)}), box.at({1 - edge(hidden.z), 1 - edge(hidden.w)})});
}

}  // namespace lumo
