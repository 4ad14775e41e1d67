/*
 * Builds a shaded panel with a card, a masked scrolling view and a close button, and fills the
 * view with strips of a laid-out page. loadHtml() replaces the content whether or not the panel is
 * shown, while show() and hide() fade the panel and switch it on and off. build() does its work
 * once, for whichever of onAwake(), loadHtml() and show() comes first.
 */
#include "engine/ui/WebView.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/ScrollRect.h"

namespace lumo {
namespace {

constexpr Vec2 kAnyScreen{20'000, 20'000};
constexpr Vec2 kCardSize{1376, 1800};
constexpr float kCardRadius = 56;
constexpr Vec2 kViewSize{1336, 1660};
// With a view 1660 high on a card 1800 high, this leaves 100 free above the view and 40 below.
constexpr float kViewCentreY = -30;
constexpr float kCloseDiameter = 170;
// With a radius of 85 the button reaches out to 725 and 965, past the card's corner at 688 and
// 900.
constexpr Vec2 kClosePosition{640, 880};
constexpr Vec2 kCrossBar{96, 20};
constexpr float kStripHeight = 1024;
/// The glide, in pixels a second, that one notch of the wheel adds.
constexpr float kWheelSpeed = 700;

const Color kShade{0, 0, 0, 0.45f};
const Color kCard{1, 0.98f, 0.94f, 1};
const Color kCoral{0.91f, 0.34f, 0.18f, 1};

Pictures& pictures() {
    return Engine::get().services().pictures;
}

ObjectRef addImage(ObjectRef parent, std::string name, PictureRef picture, Color color = kWhite) {
    const ObjectRef object = Object::create(std::move(name), parent);
    const Ref<Image> image = object->add<Image>();
    image->picture = std::move(picture);
    image->color = color;
    image->plain = true;
    image->setNativeSize();
    return object;
}

}  // namespace

LUMO_COMPONENT(WebView);

void WebView::build() {
    if (m_panel) return;
    m_panel = addImage(object(), "webView", nullptr, kShade);
    // The shade has no picture to take a size from, so its size is set by hand.
    m_panel->size = kAnyScreen;
    m_panel->color.a = 0;
    m_panel->add<Blocker>();
    m_panel->setActive(false);
    addImage(m_panel, "card", pictures().roundedBox(kCardSize, kCardRadius), kCard);

    const ObjectRef view = Object::create("view", m_panel);
    view->size = kViewSize;
    view->localPosition.y = kViewCentreY;
    view->add<RectMask>();
    m_content = Object::create("content", view);
    // The origin lies at the top edge, so the strips run down from 0 into negative y.
    m_content->pivot = {0.5f, 1};

    const Ref<ScrollRect> scroll = view->add<ScrollRect>();
    scroll->content = m_content;
    scroll->horizontal = false;
    scroll->vertical = true;
    Input::get().onEvent.connect(scroll, [scroll](const InputEvent& event) {
        // A positive notch lowers y, which leads back towards the top of the page. Notches add up,
        // so quick turns of the wheel glide faster.
        if (scroll->running()) scroll->velocity.y -= event.wheel * kWheelSpeed;
    });
    buildCloseButton();
}

void WebView::buildCloseButton() {
    const ObjectRef close =
        addImage(m_panel, "close", pictures().roundedBox(Vec2(kCloseDiameter), kCloseDiameter / 2), kCoral);
    close->localPosition = kClosePosition;
    const PictureRef bar = pictures().roundedBox(kCrossBar, kCrossBar.y / 2);
    // Two bars at right angles to each other make the cross, and share one picture.
    for (const float degrees : {45.f, -45.f}) addImage(close, "bar", bar)->rotation = degrees;
    close->add<Button>()->onClick.connect(this, [this] { onCloseRequest.emit(); });
}

void WebView::onDestroy() {
    if (m_panel) m_panel->destroy();
}

void WebView::loadHtml(const std::string& html, const std::string&) {
    build();
    const HtmlPage page(pictures(), html, kViewSize.x);
    m_content->destroyChildren();
    m_content->size = {kViewSize.x, page.height()};
    // Puts the top of the content at the top of the view, 830 above its centre.
    m_content->localPosition.y = kViewSize.y / 2;
    // A page 2500 high takes strips from 0, 1024 and 2048, centred at -512, -1536 and -2560.
    for (float top = 0; top < page.height(); top += kStripHeight) {
        addImage(m_content, "strip", page.strip(top, kStripHeight))->localPosition.y = -top - kStripHeight / 2;
    }
}

void WebView::show(float fadeSeconds) {
    build();
    m_shown = true;
    m_panel->setAsLastSibling();
    m_panel->setActive(true);
    // A fade-out that is still running would switch the panel off again on completion.
    m_fade.kill();
    m_fade = Tween::fade(m_panel, 1, fadeSeconds);
}

void WebView::hide(float fadeSeconds) {
    // This also covers a panel that is not built yet, as the flag is set only by show(), after
    // build().
    if (!std::exchange(m_shown, false)) return;
    m_fade.kill();
    m_fade = Tween::fade(m_panel, 0, fadeSeconds).onComplete(this, [this] { m_panel->setActive(false); });
}

}  // namespace lumo
