/*
 * Holds the two pages of a sheet under one object and turns them by its yaw, 0 with side A up and
 * 180 with side B up. `m_shown` decides which page is active; it changes at once in `setShow`, but
 * only midway through the tween that `filp` starts.
 */
#include "book/Paper.h"

#include <glm/glm.hpp>

#include "core/app/Const.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/Tween.h"

namespace lumo {
namespace {

/// How much light a paper loses as it stands upright.
constexpr float kUprightShade = 0.14f;

float restingAngle(EPageType shown) {
    return shown == EPageType::A ? 0 : 180;
}

}  // namespace

Paper::Paper(ObjectRef bookNode, std::string name) : m_paperObj(Object::create(std::move(name), bookNode)) {}

void Paper::setPage(EPageType side, PageClass type) {
    Side& place = m_sides[static_cast<size_t>(side)];
    if (place.page) UIMgr::getInstance().del(place.page);
    // Emptied before the test below, so that a null class leaves neither a page nor its type
    // behind.
    place = {};
    if (!type) return;

    place = {type, UIMgr::getInstance().add(type(), m_paperObj)};
    const ObjectRef layout = place.page->getBindingObj();
    layout->name = (side == EPageType::A ? "A:" : "B:") + layout->name;
    place.page->flip(side);
    // A page put on the side that faces down has to be switched off at once.
    activateShownPage();
}

void Paper::setShow(EPageType side) {
    // A turn still running would go on setting the angle after this.
    Tween::killAll(this);
    m_shown = side;
    setAngle(restingAngle(side));
    activateShownPage();
}

void Paper::filp(Action comp, Action flipChange) {
    const EPageType coming = m_shown == EPageType::A ? EPageType::B : EPageType::A;
    const auto turnTo = [=, this](float degrees) {
        setAngle(degrees);
        // From A to B the angle runs from 0 to 180, and the first step at 90 or more gets past
        // this line. After that `m_shown` equals `coming`, so the swap happens once a turn.
        if (m_shown == coming || std::abs(degrees - restingAngle(coming)) > 90) return;
        // Runs while the old side still counts as shown: a page that it puts on the coming side
        // starts inactive and is woken two lines below.
        if (flipChange) flipChange();
        m_shown = coming;
        activateShownPage();
    };
    const Tween turn =
        Tween::value(this, restingAngle(m_shown), restingAngle(coming), Const::BOOK_PAGE_FLIP_TIME, turnTo);
    turn.ease(Ease::InOutSine);
    if (comp) turn.onComplete(this, std::move(comp));
}

void Paper::setAngle(float degrees) {
    m_paperObj->yaw = degrees;
    // Full light at 0 and 180 degrees, 0.86 at 90. The alpha is carried over below because
    // `setCovered` keeps its state there.
    const float light = 1 - kUprightShade * std::abs(std::sin(glm::radians(degrees)));
    m_paperObj->color = {light, light, light, m_paperObj->color.a};
}

void Paper::activateShownPage() {
    for (const EPageType side : {EPageType::A, EPageType::B}) {
        if (const Ref<Page> page = getPage(side)) page->getBindingObj()->setActive(side == m_shown);
    }
}

void Paper::setOrderIndex(int orderTenIndex) {
    for (const Side& side : m_sides) {
        if (side.page) side.page->onSetOrderIndex(orderTenIndex);
    }
}

void Paper::setCovered(bool covered) {
    m_paperObj->color.a = covered ? 0 : 1;
}

void Paper::clear() {
    setPage(EPageType::A, nullptr);
    setPage(EPageType::B, nullptr);
    m_paperObj->destroy();
}

}  // namespace lumo
