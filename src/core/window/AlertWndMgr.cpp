/*
 * Builds modal windows from templates and keeps the open ones in `wndObjList`, bottom to top; draw
 * orders and touch blocking are worked out anew from that list whenever it changes. `showWnd`
 * lists a window, blocks the layer and pauses the book before the window's `initSelf` runs.
 * `closeWnd` undoes this once the list is empty. `init` has to fill the table first, or `showWnd`
 * takes every name for unknown.
 */
#include "core/window/AlertWndMgr.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/BookTools.h"
#include "core/ui/ResMgr.h"
#include "core/ui/TouchIgnore.h"
#include "core/window/LoginWnd.h"
#include "core/window/NoticeWnd.h"
#include "core/window/PrivacyWnd.h"
#include "core/window/RestWnd.h"
#include "core/window/SysSettingWnd.h"
#include "core/window/VerifyWnd.h"
#include "core/window/WaitWnd.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr int BASE_ORDER = 100;
const std::string kTemplateFolder = "Prefab/AlertWnd/";

ObjectRef wndLayer() {
    return GameApp::getInstance()->getWndLayer();
}

ObjectRef bookNode() {
    return Object::findInScene("GameObj");
}

void setBlocked(ObjectRef obj, bool blocked) {
    // The component is added on first use and switched from then on, so a repeated call adds
    // nothing.
    obj->getOrAdd<TouchIgnore>()->setEnabled(blocked);
}

void openBehindGate(const char* tips, const char* wndName) {
    const ObjectRef gate = AlertWndMgr::getInstance().showWnd(AlertWndMgr::VERIFY_WND);
    // Null also means that the gate was open and merely raised, so its first target holds: if
    // settings are asked for and then login, it keeps the settings.
    if (gate) gate->component<VerifyWnd>()->setTarget(wndName, tips);
}

}  // namespace

void AlertWndMgr::init() {
    wndTableConfig = {
        {COMMEN_WND, makeComponent<CommentWnd>},
        {REST_WND, makeComponent<RestWnd>},
        {RESTRESULT_WND, makeComponent<RestResultWnd>},
        {VERIFY_WND, makeComponent<VerifyWnd>},
        {NOTICE_WND, makeComponent<NoticeWnd>},
        {SYSSETTING_WND, makeComponent<SysSettingWnd>},
        {LOGIN_WND, makeComponent<LoginWnd>},
        {SERVICE_WND, makeComponent<ServiceWnd>},
        {WAIT_WND, makeComponent<WaitWnd>},
    };
}

ObjectRef AlertWndMgr::showWnd(const std::string& name) {
    if (!wndTableConfig.contains(name)) return {};
    if (const Ref<BaseAlertWnd> open = find(name)) {
        wndToTop(open);
        return {};
    }
    const Ref<BaseAlertWnd> wnd = loadFromTemplate(name);
    if (!wnd) return {};
    wndToTop(wnd);
    // Blocking the layer leaves the windows touchable, because each has a `Canvas` of its own,
    // where `TouchIgnore` ends.
    setBlocked(wndLayer(), true);
    BookTools::stopAllAnimAndSound(bookNode());
    // Comes last, since a window may speak here, after the other sounds have been paused, or close
    // another window, which must find this one listed or the book would resume.
    wnd->initSelf();
    return wnd->object();
}

Ref<BaseAlertWnd> AlertWndMgr::loadFromTemplate(const std::string& name) {
    const ObjectRef obj = ResMgr::load(kTemplateFolder + name, wndLayer());
    if (!obj) return {};
    obj->name = name;
    obj->getOrAdd<Canvas>();
    // Index 0 puts the mask ahead of the window's other children. The window opens without it if
    // the template is missing.
    if (const ObjectRef mask = ResMgr::load(kTemplateFolder + "WndBgMask", obj)) mask->setSiblingIndex(0);
    // The cast is unchecked, so the table may only hold factories of types derived from
    // `BaseAlertWnd`.
    auto* wnd = static_cast<BaseAlertWnd*>(obj->add(wndTableConfig.at(name)));
    wnd->m_wndName = name;
    return wnd;
}

// Takes the `Ref` by value, since `closeWnd` passes an element of the very list that is edited
// here.
void AlertWndMgr::wndToTop(Ref<BaseAlertWnd> wnd) {
    std::erase(wndObjList, wnd);
    wndObjList.push_back(wnd);
    // Nothing may be touched while a page waits for its pictures, a window opened meanwhile neither.
    std::stable_partition(wndObjList.begin(), wndObjList.end(),
                          [](const auto& open) { return open->getName() != WAIT_WND; });
    // Numbered afresh from the bottom: raising A in [A, B, wait] gives [B, A, wait] with the
    // orders 101, 102 and 103, and only the wait takes touches.
    int order = BASE_ORDER;
    for (const Ref<BaseAlertWnd>& open : wndObjList) {
        open->object()->component<Canvas>()->order = ++order;
        setBlocked(open->object(), open != wndObjList.back());
    }
}

// The name is a copy, since windows pass their own `m_wndName`, which goes with them.
void AlertWndMgr::closeWnd(std::string name) {
    if (const Ref<BaseAlertWnd> wnd = find(name)) {
        Log::info("qvtest scriptName=" + name);
        // Unlisted before `close` runs, so a call back from there cannot find the window and close
        // it twice.
        std::erase(wndObjList, wnd);
        guarded([&] { wnd->close(); });
        AAudioMgr::getInstance().releaseSound(wnd->m_voice);
        wnd->object()->destroy();
    }
    if (isShowingWnd()) return wndToTop(wndObjList.back());
    setBlocked(wndLayer(), false);
    BookTools::resumeAllAnimAndSound(bookNode());
}

void AlertWndMgr::closeAllWnd() {
    // `openWndNames` returns copies, so the loop is not upset when `closeWnd` edits the list.
    for (const std::string& name : openWndNames()) {
        if (name != WAIT_WND) closeWnd(name);
    }
}

Ref<BaseAlertWnd> AlertWndMgr::find(const std::string& name) const {
    const auto found = ranges::find_if(wndObjList, [&](const auto& wnd) { return wnd->getName() == name; });
    return found == wndObjList.end() ? nullptr : *found;
}

ObjectRef AlertWndMgr::getWndObjByName(const std::string& name) const {
    const Ref<BaseAlertWnd> wnd = find(name);
    return wnd ? wnd->object() : nullptr;
}

std::vector<std::string> AlertWndMgr::openWndNames() const {
    std::vector<std::string> names;
    for (const Ref<BaseAlertWnd>& wnd : wndObjList) names.push_back(wnd->getName());
    return names;
}

void AlertWndTools::openCommenWnd() {
    openBehindGate(VerifyWnd::COMMENT_TIPS, AlertWndMgr::COMMEN_WND);
}

void AlertWndTools::openSysSettingWnd() {
    openBehindGate(VerifyWnd::SYS_SETTING_TIPS, AlertWndMgr::SYSSETTING_WND);
}

void AlertWndTools::openLoginWnd() {
    openBehindGate(VerifyWnd::LOGIN_TIPS, AlertWndMgr::LOGIN_WND);
}

void AlertWndTools::openRestResultWnd() {
    openBehindGate(VerifyWnd::CLOSE_REST_TIPS, AlertWndMgr::RESTRESULT_WND);
}

void AlertWndTools::openServiceWnd() {
    AlertWndMgr::getInstance().showWnd(AlertWndMgr::SERVICE_WND);
}

}  // namespace lumo
