/*
 * Sends statistics, profile data and logins to the platform server and reads its replies. The
 * login state is the token header itself: login and logout events from the bus set or empty it,
 * and hasLogin looks at nothing else. A reply has a code of its own besides the HTTP status, which
 * verifyRepCode checks before the download links or the privacy text are used.
 */
#include "core/net/HttpPlt.h"

#include "core/app/AppHooks.h"
#include "core/app/Const.h"
#include "core/app/GlobalCfg.h"
#include "core/data/DataManager.h"
#include "core/net/PtgMgr.h"
#include "core/net/SMsg.h"
#include "core/window/AlertWndMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

constexpr char VIEW_PAGE[] = "user/account/viewPage";
constexpr char PROJ_DOWNLOAD_INFO[] = "user/account/projDownloadInfo";
constexpr char PROJ_PRICACY[] = "user/account/projPrivacy";
constexpr char SET_NICKNAME[] = "user/account/setNickname";
constexpr char OPEN_CLIENT[] = "user/account/openClient";
constexpr char OPEN_LOGIN[] = "login/login/openLogin";
constexpr char TOKEN_NAME[] = "token";

const System& machine() {
    return Engine::get().platform().system();
}

}  // namespace

void HttpPlt::onAwake() {
    ins = this;
    init(GlobalCfg::getInstance().PLT_SERVER_BASE_URL);
    EventMgr::getInstance().addEventListener(this);
}

void HttpPlt::onEvent(EUIEvent eId, const EventArgs& objs) {
    // The first argument of the login event is the token.
    if (eId == EUIEvent::ON_LOGIN) addHeaderToken(objs.getString(0));
    // The header stays with an empty value, which hasLogin counts as logged out.
    if (eId == EUIEvent::ON_LOGOUT) addHeaderToken("");
}

bool HttpPlt::hasLogin() const {
    // The key is looked up first because `at` throws when it is absent, as it is before the first
    // login or after a refused value.
    return requestHeader.contains(TOKEN_NAME) && !requestHeader.at(TOKEN_NAME).empty();
}

void HttpPlt::addHeaderToken(const std::string& token) {
    addHeader(TOKEN_NAME, token);
}

void HttpPlt::viewPage(TipsEventType page) {
    const PageView view = AppHooks::getInstance().pageView(page);
    viewPage(view.code, view.name);
}

void HttpPlt::viewPage(const std::string& code, const std::string& name) {
    Post(this, VIEW_PAGE, {{"pageCode", code}, {"pageName", name}});
}

void HttpPlt::getProjDownloadInfo() {
    Post(this, PROJ_DOWNLOAD_INFO, {{"projCode", GlobalCfg::PROJECT_NAME}}, [this](const std::string& body) {
        const SMsg reply = SMsg::parse(body);
        // A refusal leaves the stored links as they were.
        if (!verifyRepCode(reply.code, reply.msg)) return;
        Log::info("qvest getProjDownloadInfo rep=" + body);
        DataManager::Ins().setDownloadInfo(SMsg::text(reply.data, "iosDownloadUrl"),
                                           SMsg::text(reply.data, "apkDownloadUrl"),
                                           SMsg::text(reply.data, "authorityDownloadUrl"));
    });
}

void HttpPlt::getProjPrivacy(Owner owner, std::function<void(const std::string&)> callback) {
    Post(owner, PROJ_PRICACY, {{"projCode", GlobalCfg::PROJECT_NAME}}, [this, callback](const std::string& body) {
        const SMsg reply = SMsg::parse(body);
        // On a refusal the callback does not run, so the caller must not wait for it.
        if (!verifyRepCode(reply.code, reply.msg)) return;
        Log::info("qvest getProjPrivacy rep=" + body);
        callback(SMsg::text(reply.data, "html"));
    });
}

void HttpPlt::setNickname() {
    // The name is read from the user data at this moment, so store a new nickname before calling.
    if (hasLogin()) Post(this, SET_NICKNAME, {{"nickname", DataManager::Ins().GetName()}});
}

void HttpPlt::openClient() {
    if (!hasLogin()) return;
    // Fields without a value are sent as JSON null, so their keys are still in the body.
    Post(this, OPEN_CLIENT,
         {{"proj", nullptr},
          {"plt", nullptr},
          {"country", nullptr},
          {"province", nullptr},
          {"city", nullptr},
          {"avatar", nullptr},
          {"sex", false},
          {"channel", nullptr},
          {"lang", nullptr},
          {"sys", machine().osName()},
          {"device", machine().deviceModel()}});
}

// The callback gets the raw body: verifyRepCode is not applied, so the caller must check the code
// itself. It does not run when the HTTP request fails.
void HttpPlt::openLogin(Owner owner, const std::string& code, PostCallback callback) {
    const nlohmann::ordered_json login{{"proj", GlobalCfg::PROJECT_NAME},
                                       {"plt", Const::PLT_WX},
                                       {"code", code},
                                       {"lang", Const::LANG},
                                       {"device", machine().deviceModel()},
                                       {"channel", GlobalCfg::getInstance().CHANNEL},
                                       {"sys", machine().osName()}};
    // Marked secret because the body holds the authorisation code and the reply the token, and
    // neither may reach the log.
    Post(owner, OPEN_LOGIN, login, std::move(callback), /*secret=*/true);
    // Announces that a login has begun, not how it ended.
    EventMgr::getInstance().sendEvent(EUIEvent::ON_BEGIN_LOGIN);
}

// 200 passes silently. 202 opens the login window without showing the message, and another code,
// say 500, logs the message and shows it as a toast. The caller should stop on false, as the user
// has been told.
bool HttpPlt::verifyRepCode(int repCode, const std::string& msg) {
    if (repCode == RetStateDef::HTTP_STATE_CODE_OK) return true;
    if (repCode == RetStateDef::HTTP_STATE_CODE_TOKEN_ERROR) {
        AlertWndTools::openLoginWnd();
    } else {
        Log::error("http error:" + msg);
        PtgMgr::getInstance()->toast(msg);
    }
    return false;
}

}  // namespace lumo
