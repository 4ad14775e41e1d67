/*
 * Drives the consent and letter windows, which share the web view handling of `PrivacyWnd`. The
 * consent window shows the text that came with the app, the letter window the one from the server,
 * and both end in `showHtml`. Each calls `PrivacyWnd::initSelf` first, which connects the handler
 * that hides the view on a close request.
 */
#include "core/window/PrivacyWnd.h"

#include "core/app/GlobalCfg.h"
#include "core/app/Sys.h"
#include "core/data/DataManager.h"
#include "core/net/BundledReplies.h"
#include "core/net/HttpPlt.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/BookTools.h"
#include "core/ui/NetImage.h"
#include "core/ui/UITools.h"
#include "engine/ui/WebView.h"

namespace lumo {
namespace {

constexpr float kFadeTime = 0.4f;

std::string richTextToHtml(const std::string& richText) {
    // The style lets a word that is wider than the view break instead of running past its edge.
    return "<div style=\"width: 100%; WORD-WRAP: break-word; \">" + richText + "</div>";
}

}  // namespace

void PrivacyWnd::initSelf() {
    const Ref<WebView> webView = object()->component<WebView>();
    // A close request hides only the view. The window stays open, and `showHtml` can bring the
    // view back.
    webView->onCloseRequest.connect(this, [webView] { webView->hide(kFadeTime); });
}

void PrivacyWnd::showPrivacy() {
    HttpPlt::ins->getProjPrivacy(this, [this](const std::string& html) { showHtml(html); });
}

void PrivacyWnd::showHtml(const std::string& html) {
    const Ref<WebView> webView = object()->component<WebView>();
    webView->show(kFadeTime);
    webView->loadHtml(richTextToHtml(html), GlobalCfg::getInstance().WEB_VIEW_BASE_URL);
}

void ServiceWnd::initSelf() {
    PrivacyWnd::initSelf();
    UITools::TriggerAddAction(child("bg/btnClose"), [this] { onClickClose(); });
    UITools::TriggerAddAction(child("bg/btnOk"), [this] { onClickOk(); });
    UITools::TriggerAddAction(child("bg/btnService"), [this] {
        Log::info("qvtest onClickService");
        // Nothing may reach a server before consent, so these are the terms that came with the app.
        showHtml(bundledPrivacyText());
    });
    speak("audio/comm/consent");
}

void ServiceWnd::onClickOk() {
    Log::info("qvtest onClickOk");
    // Consent is recorded before the event, so listeners that ask `DataManager` find it given.
    DataManager::Ins().AgreeService();
    EventMgr::getInstance().sendEvent(EUIEvent::ARREEN_SERVICE);
    doClose();
}

void ServiceWnd::onClickClose() {
    Log::info("qvtest onClickClose");
    // Consent stays unrecorded on this path, in contrast to `onClickOk`. The window is closed as
    // well, as the code runs on after the quit request.
    Sys::quit();
    doClose();
}

void CommentWnd::initSelf() {
    PrivacyWnd::initSelf();
    BookTools::TriggerAddAction(child("btnClose"), [this] { doClose(); });
    BookTools::TriggerAddAction(child("bg/btnAgreePrivacy"), [this] { showPrivacy(); });
    BookTools::TriggerAddAction(child("bg/btnComment"), [] {
        Log::info("qvtest CommentWnd onCommentBtnClick ");
        PublickSoundsController::Ins->PlayUserOnClick();
    });
    showNotice();
    HttpPlt::ins->viewPage(getName(), "公告页");
}

void CommentWnd::showNotice() {
    const GlobalCfg& cfg = GlobalCfg::getInstance();
    Log::info("qvtest serverNoticeImgPath = " + cfg.serverNoticeImgPath);
    // Without a picture path the stored notice version and the red tip stay as they are.
    if (cfg.serverNoticeImgPath.empty()) return;
    const ObjectRef imgCont = child("bg/letter/content/imgCont");
    // The container's present width sets the scale and the height follows: in a container 600
    // wide, a 300 by 400 picture becomes 600 by 800.
    imgCont->component<NetImage>()->localNetImage(cfg.serverNoticeImgPath, imgCont->size.x);
    DataManager::Ins().setLocalNoticeVersion(cfg.serverNoticeVersion);
    EventMgr::getInstance().sendEvent(EUIEvent::SHOW_RED_TIP, {false});
}

}  // namespace lumo
