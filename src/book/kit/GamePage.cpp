/*
 * Holds what information and quiz pages share: the guide's record and step count, the opening
 * title, the split button and the ambient loop. On its first focus the page locks input and plays
 * its title; the title's end calls onTitleComplete, which gives the lock back and lets the derived
 * page begin. Guide steps switch the controls off, and finishGuide switches them back on and
 * records the guide as played.
 */
#include "book/kit/GamePage.h"

#include "book/BookMgr.h"
#include "core/guide/TipsManager.h"
#include "core/net/HttpPlt.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/UITools.h"

namespace lumo {

void GamePage::onFocus() {
    SimplePage::onFocus();
    TipsManager::ins->initTips(m_uiLayer);
    HttpPlt::ins->viewPage(getGuideType());
}

void GamePage::onLoseFocus() {
    SimplePage::onLoseFocus();
    AAudioMgr::getInstance().releaseAllOnceSound();
}

bool GamePage::isFinsiGuide() const {
    return TipsManager::IsPlayed(getGuideType());
}

void GamePage::finishGuide() {
    if (isFinsiGuide()) return;
    enableInput(true, true);
    TipsManager::SaveTipsType(getGuideType());
    TipsManager::ins->TipsSetActive(false);
}

ObjectRef GamePage::find(std::string_view name) const {
    return UITools::FindObjectInChild(m_bindingObj, name);
}

void GamePage::pointAt(std::string_view marker) const {
    TipsManager::ins->TipsClickAction(find(marker)->position());
}

void GamePage::slideBetween(std::string_view startMarker, std::string_view endMarker) const {
    TipsManager::ins->TipsSliderActionNew(find(startMarker)->position(), find(endMarker)->position());
}

ResModel GameIQPage::getModel() {
    return {getCfgModel().layoutPath, getCfgModel().name};
}

void GameIQPage::onDestroy() {
    GamePage::onDestroy();
    AAudioMgr::getInstance().releaseAllSound();
    releaseEnvBgMusic();
}

void GameIQPage::onFocus() {
    GamePage::onFocus();
    if (std::exchange(m_bFirstOnFocus, false)) {
        m_GIQPageInputHandle = GameApp::getInstance()->disableInput(this);
        m_title.playAnim();
    }
    AAudioMgr::getInstance().resumeSound(m_bgSoundId);
}

void GameIQPage::onLoseFocus() {
    GamePage::onLoseFocus();
    AAudioMgr::getInstance().pauseSound(m_bgSoundId);
}

void GameIQPage::enableInput(bool enabled, bool includeTS) {
    if (!includeTS) return;
    m_title.enableInput(enabled);
    m_srb.enableInput(enabled);
}

void GameIQPage::playGuide(int step) {
    m_curGuideIndex = step;
    enableInput(false, true);
}

bool GameIQPage::enterGuideStep(int step) {
    // After step 1 only 2 gets in; a repeated 1 or a 3 is refused, so callbacks may ask for a step
    // more than once.
    if (isFinsiGuide() || step != m_curGuideIndex + 1) return false;
    // The qualified call bypasses overrides. GameOptionPage's override calls enterGuideStep
    // itself, and a virtual call would recurse without end, since m_curGuideIndex has not moved
    // yet.
    GameIQPage::playGuide(step);
    return true;
}

void GameIQPage::onTitleComplete() {
    // Leaves an empty handle behind, so that the same lock is not given back twice.
    GameApp::getInstance()->enableInput(std::exchange(m_GIQPageInputHandle, {}));
}

void GameIQPage::playEnvBgMusic(const std::string& soundPath) {
    // Also covers silence after silence, as both paths are then empty.
    if (soundPath == m_curBgSoundPath) return;
    releaseEnvBgMusic();
    if (soundPath.empty()) return;
    m_curBgSoundPath = soundPath;
    m_bgSoundId = AAudioMgr::getInstance().playSound(soundPath, AAudioMgr::SOUND_TYPE_BG, {}, {}, true);
}

void GameIQPage::releaseEnvBgMusic() {
    AAudioMgr::getInstance().releaseSound(m_bgSoundId);
    // Forgetting the path lets the same sound be started again later; otherwise playEnvBgMusic
    // would take it for still playing.
    m_curBgSoundPath.clear();
}

void GameIQPage::initTitle(const GameTitleComp::Style& style) {
    const BaseCfgModel& cfg = getCfgModel();
    m_title.init(m_uiLayer, cfg.imgTitleTxtPath, cfg.soundTitlePath, style, [this] { onTitleComplete(); });
}

void GameIQPage::onRetChooseBtnClick() {
    BookMgr& book = BookMgr::getInstance();
    book.toPageAnim(book.getCurGameChoosePageNo());
}

}  // namespace lumo
