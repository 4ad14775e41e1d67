/*
 * Slides the menu in when its button is pressed, and out again after a later touch. `settingState`
 * and `timer` are shared by the opening, the check in each frame and the closing.
 */
#include "picturebook/SeringManager.h"

#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace lumo {
namespace {

constexpr float kOpenY = 938;
constexpr float kClosedY = 1066;
constexpr float kSlideTime = 0.5f;
constexpr float kCloseDelay = 0.5f;
constexpr float kShortestOpenTime = 1;

void bindClick(ObjectRef button, Action action) {
    constexpr bool kNoBounce = false;
    BookTools::ButtonAddScaleAction(button, std::move(action), PointerEventType::Down, kNoBounce);
}

}  // namespace

LUMO_COMPONENT(SeringManager);

void SeringManager::fields(Fields& field) {
    field("title", title);
    field("titleOpenBtn", titleOpenBtn);
    field("setValueOpenBtn", setValueOpenBtn);
    field("PanelOpenBtn", PanelOpenBtn);
}

void SeringManager::onAwake() {
    bindClick(titleOpenBtn, [this] { TitleOpenBtnDownEvent(); });
    bindClick(setValueOpenBtn, AlertWndTools::openSysSettingWnd);
    bindClick(PanelOpenBtn, AlertWndTools::openCommenWnd);
}

void SeringManager::TitleOpenBtnDownEvent() {
    Tween::moveLocalY(title, kOpenY, kSlideTime);
    settingState = SettingState::Open;
}

void SeringManager::TitleCloseEvent() {
    if (settingState != SettingState::Open) return;
    // Counts only while the menu is open.
    timer += Time::delta();
    if (!Input::get().pressed()) return;
    after(kCloseDelay, [this] {
        // Judged after the delay: a touch 0.4 seconds after opening is checked at about 0.9 and
        // ignored, one at 0.6 is checked at about 1.1 and closes. When several checks are pending,
        // the first to close makes the others do nothing.
        if (timer > kShortestOpenTime && settingState == SettingState::Open) TitleCloseAction();
    });
}

void SeringManager::TitleCloseAction() {
    Tween::moveLocalY(title, kClosedY, kSlideTime);
    timer = 0;
    settingState = SettingState::Close;
}

}  // namespace lumo
