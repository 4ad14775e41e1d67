/*
 * Adds what the fixed pages do beyond their layouts: on focus they report the view, load data or
 * name the music, and some refresh on an event. `EmptyPageLeft` has the longest path: it readies
 * the picture book, locks input, waits for the files and then switches to the game scene.
 */
#include "book/home/FixedPages.h"

#include "book/BookMgr.h"
#include "book/home/MainPage03.h"
#include "book/home/StongManager.h"
#include "core/app/Arrival.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/app/TimerMgr.h"
#include "core/data/UserData.h"
#include "core/net/HttpPlt.h"
#include "core/ui/UITools.h"
#include "engine/scene/Layout.h"

namespace lumo {
namespace {

constexpr float kGameSceneDelay = 0.5f;

}  // namespace

void TopicSelectPage::onFocus() {
    Page::onFocus();
    HttpPlt::ins->viewPage("TopicSelectPage", "主题选择页");
}

void GameSelectPage::onInit(ObjectRef root) {
    Page::onInit(root);
    // Needs `m_page`, which the base call above finds. The component is kept for the later
    // reloads.
    m_script = UITools::FindObjectInChild(m_page, "newUI")->component<MainPage03>();
    m_script->LeverDataLoad();
}

void GameSelectPage::onFocus() {
    Page::onFocus();
    // A page that stays on its paper can gain focus again without a new `onInit`, so the data is
    // loaded anew here.
    m_script->LeverDataLoad();
    HttpPlt::ins->viewPage(TipsEventType::GameSelectGame);
}

void GameSelectPage::onEvent(EUIEvent eId, const EventArgs&) {
    if (eId == EUIEvent::ON_LOGOUT) m_script->LeverDataLoad();
}

void expectPictureBook(int level) {
    // Two spreads of two pages each.
    constexpr int kPagesFirstKept = 4;
    Layout::expect({.layouts = {pictureBookLayout(level)}, .firstShown = kPagesFirstKept});
}

void EmptyPageLeft::onFocus() {
    Page::onFocus();
    // While the main book is put away.
    expectPictureBook(GameGloble::Ins().levelindex);
    // Else a side tab could turn the book just as it is being put away.
    const InputHandle lock = GameApp::getInstance()->disableInput(this);
    // Input comes back just before the scene switches, so the lock spans both the delay and the
    // wait for the files. The handle is captured by value, as `onFocus` has long returned by then.
    const auto enterGameScene = [lock] {
        GameApp::getInstance()->enableInput(lock);
        GameMgr::getInstance()->switchScene(SCENE_TYPE_GAME);
    };
    // Where the book's pictures and sounds are still on their way, it opens once they have come.
    const std::vector<std::string> named = {pictureBookLayout(GameGloble::Ins().levelindex), "Prefab/picturebook/scene",
                                            "Prefab/picturebook/blank"};
    // The wait for the files begins after half a second, so the scene never switches sooner, even
    // with everything at hand.
    TimerMgr::getInstance().AddTimerTask(
        this, [this, named, enterGameScene] { whenArrived(this, named, enterGameScene); }, kGameSceneDelay);
}

void StonePage::onFocus() {
    Page::onFocus();
    GameGloble::Ins().bgmName = BGMType::StonePage;
    HttpPlt::ins->viewPage("StonePage", "石头页");
}

void StonePage::onEvent(EUIEvent eId, const EventArgs&) {
    // Keeps the stones in step when the player's data changes while the page is up.
    if (eId == EUIEvent::ON_PLAYER_INFO_CHANGED) m_uiLayer->find("stone")->component<StongManager>()->UpdateUserData();
}

void BlankPage::onInit(ObjectRef root) {
    Page::onInit(root);
    // Leads straight to the game selection, whichever page this one stands in for. The music is
    // named before the turn starts.
    UITools::TriggerAddAction(m_uiLayer->find("btnBack"), [] {
        GameGloble::Ins().bgmName = BGMType::FrontPage;
        BookMgr::getInstance().toPageAnim(PageNo::kGameSelect);
    });
}

}  // namespace lumo
