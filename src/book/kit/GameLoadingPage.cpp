/*
 * Shows a looping animation on a topic's first page, selects the game pages' background music, and
 * turns the page two seconds after it gains focus.
 */
#include "book/kit/GameLoadingPage.h"

#include "book/BookMgr.h"
#include "book/kit/Kit.h"
#include "core/app/GameGloble.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr float LOADING_TIME = 2;

}  // namespace

ResModel GameLoadingPage::getModel() {
    return {"Prefab/page/pageTemplate/game/loadingPage", "pageTemplate/game/loadingPage"};
}

void GameLoadingPage::onInit(ObjectRef root) {
    SimplePage::onInit(root);
    GameGloble::Ins().bgmName = BGMType::GamePage;
}

void GameLoadingPage::onFocus() {
    SimplePage::onFocus();
    // Started on every focus, not only the first, so a reader who turns back here is carried
    // forward again.
    Kit::afterLocked(this, LOADING_TIME, [] { BookMgr::getInstance().nextPageAnim(); });
}

void GameLoadingPage::setAnim(const std::string& path, const std::string& animName) {
    m_sa.initFlash(UITools::FindObjectInChild(m_uiLayer, "loadingAnim"), path);
    m_sa.playLoop(animName);
}

}  // namespace lumo
