/*
 * Holds one toast at a time as two pictures, text and plate, with a countdown that rules both its
 * life and its fade. update() takes new toasts from the host and drops an expired one; addTo()
 * adds the quads for whatever is left.
 */
#include "engine/ui/Toast.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/draw/Camera.h"

namespace lumo {
namespace {

constexpr float kSeconds = 3;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFontSize = 54;
constexpr float kWrapWidth = 1200;
constexpr Vec2 kPadding{56, 30};
constexpr float kCornerRadius = 60;
/// In clip space: low in the middle.
constexpr Vec2 kPlace{0, -0.7f};
const Color kPlate{0.2f, 0.14f, 0.1f, 0.9f};

Quad quadOf(Picture& picture, Color color) {
    // Clip space is 2 wide: at a screen scale of 1, a picture 500 wide on a screen of 2000 becomes
    // 0.5.
    const Vec2 scale = 2 * Engine::get().services().pictures.screenScale() / Camera::screenSize();
    const auto corner = [&](float x, float y) { return Vec4(kPlace + picture.rect().at({x, y}) * scale, 0, 1); };
    return {.corners = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, .picture = &picture, .color = color};
}

}  // namespace

void Toast::update(float dt) {
    // Counted down before new toasts are taken, so that a new one gets its full time. Of several,
    // the last that is not empty stays.
    m_secondsLeft -= dt;
    for (const std::string& text : Engine::get().platform().host().takeToasts()) {
        if (text.empty()) continue;
        Pictures& pictures = Engine::get().services().pictures;
        m_text = pictures.text({text, kFontSize, kWrapWidth});
        m_plate = pictures.roundedBox(m_text->rect().size() + 2.f * kPadding, kCornerRadius);
        m_secondsLeft = kSeconds;
    }
    if (m_secondsLeft <= 0) m_text = m_plate = nullptr;
}

void Toast::addTo(DrawList& frame) const {
    if (!m_text) return;
    // The nearer end decides: with 0.1 s gone or 0.1 s left the factor is 0.5, and in between it
    // is 1.
    const Color fade{1, 1, 1, std::min({m_secondsLeft, kSeconds - m_secondsLeft, kFadeSeconds}) / kFadeSeconds};
    // The plate goes in first, to lie under the text.
    frame.quads.push_back(quadOf(*m_plate, kPlate * fade));
    frame.quads.push_back(quadOf(*m_text, fade));
}

}  // namespace lumo
