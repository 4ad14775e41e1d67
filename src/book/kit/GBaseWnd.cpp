/*
 * Opens and closes a popup by scaling its content, with a blocker whose place among the siblings
 * decides what can be touched. show and hide share the one tween in m_zoom, so each can cut the
 * other short.
 */
#include "book/kit/GBaseWnd.h"

#include "book/Page.h"
#include "core/app/Const.h"
#include "core/sound/PublickSoundsController.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr float SCALE_SHOW_TIME_STEP_1 = 0.2f;
constexpr float SCALE_SHOW_TIME_STEP_2 = 0.1f;
constexpr float SCALE_MAX = 1.1f;
constexpr float SCALE_HIDE_TIME = 0.2f;

}  // namespace

void GBaseWnd::init(ObjectRef obj) {
    baseInit(obj);
    m_objWnd = find("content");
    m_objBtnClose = find("btnClose");
    UITools::TriggerAddAction(m_objBtnClose, [this] { hide(); }, {.autoScale = true});

    // Twice the page covers it wherever the popup stands.
    m_shield = Object::create("shield", obj);
    m_shield->size = 2.f * Vec2(Const::DES_SCREEN_WIDTH, Const::DES_SCREEN_HEIGHT);
    m_shield->add<Blocker>();
    // First among the siblings, so the content and close button lie above it and stay touchable.
    m_shield->setSiblingIndex(0);
}

void GBaseWnd::show() {
    // Undoes the move to the front made by the last hide.
    m_shield->setSiblingIndex(0);
    m_objWnd->setScale(0);
    // A hide still running would otherwise complete and deactivate the popup just reopened.
    m_zoom.kill();
    m_zoom = Tween::sequence(this)
                 .append(Tween::scale(m_objWnd, SCALE_MAX, SCALE_SHOW_TIME_STEP_1))
                 .append(Tween::scale(m_objWnd, 1, SCALE_SHOW_TIME_STEP_2));
    m_obj->setActive(true);
    PublickSoundsController::Ins->PlayLeftNextPage();
}

void GBaseWnd::hide() {
    m_shield->setAsLastSibling();
    m_zoom.kill();
    // The object stays active until the zoom ends, so that the shield goes on blocking meanwhile.
    m_zoom = Tween::scale(m_objWnd, 0, SCALE_HIDE_TIME).onComplete(this, [this] { m_obj->setActive(false); });
    PageEventMgr::sendEvent(EUIEvent::BSGG1QT_ON_WND_CLOSE);
    SoundUtils::playWndClose();
}

void GBaseWnd::enableInputBtnClose(bool enabled) {
    UITools::enableInput(m_objBtnClose, enabled);
}

}  // namespace lumo
