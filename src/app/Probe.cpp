/*
 * Reports where the app stands and takes it straight to a page of either kind of book. openBook
 * goes by way of openPage, which first brings the app back to the main scene; the main book then
 * opens the game scene. Between the steps the caller's runUntil lets the app's frames run, and an
 * exception from it ends the walk where it is.
 */
#include "app/Probe.h"

#include <stdexcept>

#include "book/BookMgr.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/data/DataManager.h"
#include "core/data/FatigueMgr.h"
#include "core/guide/TipsManager.h"
#include "core/window/AlertWndMgr.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "picturebook/GameBookManager.h"

namespace lumo::Probe {

State state() {
    const BookMgr& book = BookMgr::getInstance();
    State state{book.getCurPageNo(), book.getCurGameTopicIndex(), AlertWndMgr::getInstance().openWndNames()};
    // While a picture book is open, its page and level replace the main book's.
    if (GameBookManager::ins) {
        state.page = GameBookManager::ins->page_nowNum;
        state.level = GameGloble::Ins().levelindex;
    }
    if (const auto hand = TipsManager::ins ? TipsManager::ins->pointsAt() : std::nullopt) {
        state.hand = Camera::main().worldToScreen(*hand);
    }
    return state;
}

void openPage(int page, const RunUntil& runUntil) {
    // Checked before anything is changed. The back cover, 52, is in the page table but is refused
    // here.
    if (page < PageNo::kCover || page > PageNo::kLastBook) throw std::runtime_error("the book has no such page");
    // The rest reminder is the last of the services to start.
    runUntil([] { return static_cast<bool>(FatigueMgr::getInstance()); });
    DataManager::Ins().AgreeService();
    AlertWndMgr::getInstance().closeAllWnd();
    if (Scene::get().index() != SCENE_TYPE_MAIN) {
        GameMgr::getInstance()->switchScene(SCENE_TYPE_MAIN);
        runUntil([] { return Scene::get().index() == SCENE_TYPE_MAIN; });
    }
    BookMgr& book = BookMgr::getInstance();
    // A flash sets the page numbers that a running turn reads for its next step, so the turn has
    // to end first.
    runUntil([&] { return !book.isMoving(); });
    book.showPageFlash(page);
}

void openBook(int level, int page, const RunUntil& runUntil) {
    constexpr int kLastPage = 5;
    if (level < LifeTT || level > LifeBHVF || page < 0 || page > kLastPage) {
        throw std::runtime_error("there is no such picture-book page");
    }
    // The page after the level menu opens the game scene by itself, for the book chosen on the level menu.
    GameGloble::Ins().levelindex = level;
    openPage(PageNo::kGameSelect + 1, runUntil);
    runUntil([] { return static_cast<bool>(GameBookManager::ins); });
    GameBookManager::ins->openAt(page);
    runUntil([] { return GameBookManager::ins->page_now->activeSelf(); });
}

}  // namespace lumo::Probe
