/*
 * Speaks the new-version message and wires two buttons. Closing runs an optional action
 * afterwards, while updating opens the download address and leaves the window up.
 */
#include "core/window/NoticeWnd.h"

#include "core/data/DataManager.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/BookTools.h"
#include "engine/platform/Platform.h"

namespace lumo {

void NoticeWnd::initSelf() {
    BookTools::TriggerAddAction(child("btnClose"), [this] { onCloseBtnClick(); });
    BookTools::TriggerAddAction(child("btnUpdate"), [this] { onUpdateBtnClick(); });
    speak("audio/comm/newVersion");
}

void NoticeWnd::setCloseAction(Owner owner, Action action) {
    m_closeOwner = owner;
    closeAction = std::move(action);
}

void NoticeWnd::onCloseBtnClick() {
    doClose();
    // Skipped if the owner has gone since `setCloseAction`. The window is unlisted by now, so the
    // action may open it anew.
    if (m_closeOwner && closeAction) closeAction();
}

void NoticeWnd::onUpdateBtnClick() {
    PublickSoundsController::Ins->PlayUserOnClick();
    const std::string& url = DataManager::Ins().getApkDownloadUrl();
    Log::info("qvtest toUrl:" + url);
    Engine::get().platform().system().openUrl(url);
}

}  // namespace lumo
