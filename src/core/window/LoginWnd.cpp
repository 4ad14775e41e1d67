/*
 * Offers login or logout, depending on `verifyToken`, and turns a code from the host into a
 * session. The login button only asks the host. The code arrives as an event, `onEvent` sends it
 * to the server, and `onOpenLoginRep` checks the reply, announces the token and closes the window.
 * The window listens for events from `initSelf` until `close`.
 */
#include "core/window/LoginWnd.h"

#include <algorithm>
#include <climits>

#include "core/data/DataManager.h"
#include "core/net/HttpPlt.h"
#include "core/net/PtgMgr.h"
#include "core/net/SMsg.h"
#include "core/ui/UITools.h"

namespace lumo {

void LoginWnd::initSelf() {
    const auto logIn = [] { PtgMgr::getInstance()->call("wxLogin"); };
    UITools::TriggerAddAction(child("bg/btnClose"), [this] { doClose(); });
    UITools::TriggerAddAction(child("bg/objLogin/btnLogin"), logIn, {.autoScale = true});
    UITools::TriggerAddAction(child("bg/objLogout/btnLogout"), [this] { onLogoutClick(); }, {.autoScale = true});
    EventMgr::getInstance().addEventListener(this);

    const bool loggedIn = DataManager::Ins().verifyToken();
    child("bg/objLogin")->setActive(!loggedIn);
    child("bg/objLogout")->setActive(loggedIn);
    HttpPlt::ins->viewPage(getName(), "登录页");
}

void LoginWnd::close() {
    EventMgr::getInstance().removeEventListener(this);
    EventMgr::getInstance().sendEvent(EUIEvent::ON_LOGIN_WND_CLOSE);
    Log::info("qvtest loginWnd close");
}

void LoginWnd::onLogoutClick() {
    // Logs out before the event, so listeners that ask `DataManager` meet the new state.
    DataManager::Ins().doLogout();
    EventMgr::getInstance().sendEvent(EUIEvent::ON_LOGOUT);
    doClose();
}

void LoginWnd::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId != EUIEvent::ON_GET_WX_LOGIN_CODE_OK) return;
    const std::string code = PtgMgr::argumentOf(objs.getString(0));
    HttpPlt::ins->openLogin(this, code, [this](const std::string& rep) { onOpenLoginRep(rep); });
}

void LoginWnd::onOpenLoginRep(const std::string& rep) {
    const SMsg reply = SMsg::parse(rep);
    if (reply.code != RetStateDef::HTTP_STATE_CODE_OK) {
        Log::info(reply.msg);
        // The window stays open after a refusal, so the user can try again.
        return PtgMgr::getInstance()->toast("登录失败：" + reply.msg);
    }
    const std::string token = SMsg::text(reply.data, "token");
    if (token.empty() || token.find_first_of("\r\n") != token.npos) return Log::error("the login gave no usable token");
    // Clamped as a double, since the parser's cast of a large fraction to an integer is undefined.
    const auto expiry =
        static_cast<std::int64_t>(std::clamp(reply.data.at("tokenExpireTime").get<double>(), 0.0, double{INT_MAX}));

    // The clamped expiry lies between 0 and `INT_MAX`: -5 becomes 0 and, with a 32-bit `int`,
    // 3000000000 becomes 2147483647. This event is sent before `ON_LOGIN_WND_CLOSE`, which
    // `doClose` brings about through `close`.
    EventMgr::getInstance().sendEvent(EUIEvent::ON_LOGIN, {token, static_cast<AInt>(expiry)});
    if (DataManager::Ins().isChangeName()) HttpPlt::ins->setNickname();
    doClose();
}

}  // namespace lumo
