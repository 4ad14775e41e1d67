/*
 * Shows a book one page at a time, two pages to a spread: even numbers are left halves, odd ones
 * right. NextPage() slides from left to right or turns a leaf, LastPage() slides back, and both go
 * through PageChangeUpdate() to BookUpdate(), which decides what runs, stands ready and is muted.
 * m_moving refuses a second move until the first is done. The stone view shares Book's position
 * with the pages, and the view not wanted is parked out of sight. Timed holds, which may overlap,
 * keep input off during moves.
 */
#include "picturebook/BookManager.h"

#include "book/BookPage.h"
#include "book/home/StongManager.h"
#include "core/app/Const.h"
#include "core/app/GameMgr.h"
#include "core/data/DataManager.h"
#include "core/data/FatigueMgr.h"
#include "core/net/HttpPlt.h"
#include "core/sound/PublickSoundsController.h"
#include "core/window/AlertWndMgr.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "picturebook/SideTabs.h"

namespace lumo {
namespace {

constexpr float kPageWidth = Const::DES_SCREEN_WIDTH;
constexpr float kMoveTime = Const::BOOK_PAGE_FLIP_TIME;
/// When the turning leaf stands on edge.
constexpr float kEdgeOnTime = 0.3f;
constexpr float kFadeInTime = 0.2f;
constexpr float kHalfTurn = 180;
constexpr int kFirstGamePage = 2;
constexpr char kStoneViewLayout[] = "Prefab/main/stoneView";
/// Out of sight on any screen. What is parked there goes on running, which it would not if it were switched off.
constexpr float kParkedY = 4096;
/// Also silences what a page was just about to say.
constexpr float kSecondHushDelay = 0.3f;
/// Less than a frame: holds that end in the same frame end together.
constexpr double kTimeSlack = 1e-3;

// Sets y to 0 as well, which brings a parked page back into view.
void layFlat(ObjectRef page, ObjectRef parent, float x) {
    page->setParent(parent, false);
    page->localPosition = {x, 0};
    page->yaw = 0;
}

}  // namespace

void BookManager::fields(Fields& field) {
    field("Book", Book);
    field("Bookbg", Bookbg);
    field("rightPagebg", rightPagebg);
    field("gameObjParent", gameObjParent);
    field("UIEventSystem", UIEventSystem);
    field("sideTabs", sideTabs);
    field("stone", stone);
}

void BookManager::BookAwake() {
    Book->localPosition = {0, 0};
    Bookbg->setActive(false);
    LoadGamePage();
    loadStoneView();
    sideTabs->bind(this);
}

void BookManager::onDestroy() {
    // The scene may end in the middle of a leaf turn, and the camera outlives it.
    if (GameMgr::getInstance()) GameMgr::getInstance()->setCameraOrthographic(true);
}

void BookManager::LoadGamePage() {
    {
        // The inner block ends the waiting as soon as the pages are loaded.
        const Pictures::Waiting waiting(Engine::get().services().pictures);
        pages_Parent = loadPageSet();
    }
    pageArr_UI = pages_Parent->children();
    // The pages stay off until BookUpdate() shows the first spread.
    for (const ObjectRef& page : pageArr_UI) page->setActive(false);
    page_nowNum = 0;
    page_now = pageArr_UI.at(0);
    keepNearPicturesReady();
}

void BookManager::keepNearPicturesReady() {
    std::vector<const Object*> near, far;
    for (int i = 0; i < std::ssize(pageArr_UI); ++i) {
        // Halved page numbers are spreads: on page 5, in spread 2, pages 2 to 7 are near.
        const bool beside = std::abs(i / 2 - page_nowNum / 2) <= 1 || isUncovered(pageArr_UI[i]);
        (beside ? near : far).push_back(pageArr_UI[i].get());
    }
    Layout::keepNearPicturesReady(near, far);
}

void BookManager::BookUpdate() {
    page_now = pageArr_UI.at(page_nowNum);
    pagePosType = page_nowNum % 2 == 0 ? PagePosType::Left : PagePosType::Right;
    showSpread();
    // While a leaf is in the air, the page being uncovered must stay where turnLeaf() laid it.
    if (!m_underLeaf) readyUncoveredPages();
    keepNearPicturesReady();
    muteOtherPages();
    // During a move the position belongs to the tween.
    if (!m_moving) Book->localPosition.x = pagePosType == PagePosType::Left ? 0 : -kPageWidth;

    // insert() tells whether the number is new, so PageStart() runs on the first visit alone.
    if (activationPageList.insert(page_nowNum).second) {
        page_now->component<BookPage>()->PageStart();
    } else {
        onChangePageOver();
    }
}

void BookManager::showSpread() {
    for (int i = 0; i < std::ssize(pageArr_UI); ++i) {
        const ObjectRef& page = pageArr_UI[i];
        page->setActive(i / 2 == page_nowNum / 2 || page == m_underLeaf || isUncovered(page));
    }
}

// Both halves of a spread run together, so the animators of all pages are set again at each
// update, leaving only those of the current page audible.
void BookManager::muteOtherPages() const {
    for (const ObjectRef& page : pageArr_UI) {
        for (const Ref<Animator>& animator : page->components<Animator>(true)) animator->muted = page != page_now;
    }
}

void BookManager::PageChangeUpdate(int num) {
    page_nowNum += num;
    // The last entry is not opened like the others: BookUpdate() is skipped, so page_now and
    // pagePosType keep their former values.
    if (page_nowNum == std::ssize(pageArr_UI) - 1) {
        onLastPageReached();
    } else {
        BookUpdate();
    }
}

void BookManager::onChangePageOver() const {
    if (page_nowNum >= kFirstGamePage) BaseSoundsController::StopAllSounds();
}

void BookManager::beginMove() {
    m_moving = true;
    holdInput(kMoveTime);
}

void BookManager::NextPage(int num) {
    if (m_moving) return;
    beginMove();
    if (pagePosType == PagePosType::Left) {
        slideOn();
    } else {
        turnLeaf(num);
    }
}

void BookManager::slideOn() {
    PublickSoundsController::Ins->PlayLeftNextPage();
    Tween::moveLocalX(Book, -kPageWidth, kMoveTime).onComplete(this, [this] {
        // Cleared first, so that BookUpdate() settles Book at its final place.
        m_moving = false;
        PageChangeUpdate(1);
    });
}

void BookManager::LastPage() {
    if (m_moving || pagePosType != PagePosType::Right) return;
    beginMove();
    Tween::moveLocalX(Book, 0, kMoveTime).onComplete(this, [this] {
        m_moving = false;
        onChangePageOver();
    });
    // The left page becomes current while the slide still runs; m_moving, set until the slide
    // completes, keeps BookUpdate() from jumping Book to the end.
    PageChangeUpdate(-1);
}

// Finds the right page that a leaf turned by `num` lays bare. From page 5, a turn of 1 lands on
// left page 6 and uncovers 7. There is none if the turn stays in the spread, lands on the last
// page or leaves the book.
ObjectRef BookManager::uncoveredBy(int num) const {
    const int left = page_nowNum + num;
    const int uncovered = left + 1;
    if (num == 0 || left / 2 == page_nowNum / 2 || left == std::ssize(pageArr_UI) - 1 || left < 0 ||
        uncovered >= std::ssize(pageArr_UI)) {
        return nullptr;
    }
    return pageArr_UI[uncovered];
}

void BookManager::readyUncoveredPages() {
    std::vector<ObjectRef> next;
    // Only a right page turns a leaf, so on a left page the list becomes empty.
    if (pagePosType == PagePosType::Right) {
        for (const int turn : likelyTurns()) {
            if (const ObjectRef page = uncoveredBy(turn)) next.push_back(page);
        }
    }
    // An unchanged list is left alone, so that pages already running are not switched off and on
    // again.
    if (next == m_uncovered) return;
    unparkUncoveredPages();
    m_uncovered = std::move(next);
    for (const ObjectRef& page : m_uncovered) {
        // Beyond the screen it is still drawn, and last of the pages, so that no page that hides the screen hides it.
        layFlat(page, pages_Parent, kPageWidth);
        page->localPosition.y = kParkedY;
        page->setActive(true);
    }
}

void BookManager::unparkUncoveredPages() {
    for (const ObjectRef& page : m_uncovered) {
        page->localPosition.y = 0;
        page->setActive(false);
    }
    m_uncovered.clear();
}

void BookManager::turnLeaf(int num) {
    // The left half of the old spread, as the current page is a right one; showSpread() keeps it
    // on until the leaf lies over it.
    m_underLeaf = pageArr_UI.at(page_nowNum - 1);
    const ObjectRef uncovered = uncoveredBy(num);
    // Must be asked before unparkUncoveredPages() empties the list.
    const bool ready = uncovered && isUncovered(uncovered);
    unparkUncoveredPages();
    if (ready) {
        m_uncovered = {uncovered};
        uncovered->setActive(true);
        layFlat(uncovered, pages_Parent, kPageWidth);
    }
    // From here the page hangs on rightPagebg, whose yaw carries it round.
    layFlat(page_now, rightPagebg, kPageWidth / 2);
    GameMgr::getInstance()->setCameraOrthographic(false);
    PublickSoundsController::Ins->PlayRightNextPage();

    Tween::moveLocalX(Book, 0, kMoveTime);
    Tween::yaw(rightPagebg, kHalfTurn, kMoveTime).onComplete(this, [this] { layLeafDown(); });
    Tween::wait(this, kEdgeOnTime).onComplete(this, [this, num] { showBackOfLeaf(num); });
}

void BookManager::showBackOfLeaf(int num) {
    // The old page comes off the leaf before PageChangeUpdate() replaces page_now; the new one
    // then takes its place as the back of the leaf.
    layFlat(page_now, pages_Parent, kPageWidth);
    PageChangeUpdate(num);
    layFlat(page_now, rightPagebg, kPageWidth / 2);
    // Turned by a half itself, the page reads the right way once the leaf has done its own half
    // turn: 180 and 180 make 360.
    page_now->yaw = kHalfTurn;

    // One not made ready would otherwise pop onto blank paper.
    if (page_nowNum + 1 < std::ssize(pageArr_UI) && !isUncovered(pageArr_UI[page_nowNum + 1])) {
        fadeInUnderLeaf(pageArr_UI[page_nowNum + 1]);
    }
}

void BookManager::fadeInUnderLeaf(const ObjectRef& part) const {
    part->color.a = 0;
    Tween::fade(part, 1, kFadeInTime);
}

void BookManager::layLeafDown() {
    layFlat(page_now, pages_Parent, 0);
    rightPagebg->yaw = 0;
    // Must be cleared before showSpread(), which would otherwise keep the old left page on.
    m_underLeaf = nullptr;
    // unparkUncoveredPages() would not do here: it would switch off the page that is now the right
    // half of the spread.
    m_uncovered.clear();
    m_moving = false;
    showSpread();
    GameMgr::getInstance()->setCameraOrthographic(true);
    FatigueMgr::getInstance()->init();
}

void BookManager::loadStoneView() {
    // It is awake from the start, so that its set-up has run before the child's profile is loaded into it.
    stone->localPosition.y = kParkedY;
    m_stones = Layout::instantiate(kStoneViewLayout, stone)->components<StongManager>(true).at(0);
    const auto slideTo = [this](StonePageState half) {
        holdInput(kMoveTime);
        Tween::moveLocalX(Book, half == StonePageState::Left ? 0 : -kPageWidth, kMoveTime);
    };
    // The stone view slides Book between its halves through the first callback and has itself
    // closed through the second.
    m_stones->setHost({slideTo, [this] { closeStoneView(); }});
}

void BookManager::NewStoneShow() {
    if (gameState == BookGameState::Stone || m_moving) return;
    BaseSoundsController::StopAllSounds();
    AlertWndMgr::getInstance().closeAllWnd();
    gameState = BookGameState::Stone;
    stone->localPosition.y = 0;
    // The stone view opens on its left half, whichever page the book was at; closeStoneView()
    // works the place out again from pagePosType.
    Book->localPosition.x = 0;
    showPages(false);
    m_stones->UpdateUserData();
    after(kSecondHushDelay, BaseSoundsController::StopAllSounds);
    GameGloble::Ins().bgmName = BGMType::StonePage;
    HttpPlt::ins->viewPage("StonePage", "石头页");
}

void BookManager::closeStoneView() {
    gameState = BookGameState::Game;
    stone->localPosition.y = kParkedY;
    // A slide begun by the stone view may still be running and would carry Book away from the
    // place set next.
    Tween::killAll(Book);
    Book->localPosition.x = pagePosType == PagePosType::Right ? -kPageWidth : 0;
    showPages(true);
}

void BookManager::showPages(bool show) {
    gameObjParent->localPosition.y = show ? 0 : kParkedY;
}

// Parks or brings back the view that is current and leaves the other as it is.
void BookManager::setGameUIVisible(bool visible) {
    if (gameState == BookGameState::Stone) {
        stone->localPosition.y = visible ? 0 : kParkedY;
    } else {
        showPages(visible);
    }
}

void BookManager::backToLevelMenu() {
    DataManager::Ins().backMainType = BackMainType::Life;
    GameMgr::getInstance()->switchScene(SCENE_TYPE_MAIN);
}

// Overlapping holds keep the latest end: 1 s from 10.0 and 0.5 s from 10.8 give 11.3, so the
// routine that wakes at 11.0 leaves input off and the one at 11.3 switches it on.
void BookManager::holdInput(float time) {
    // Whoever has switched input on meanwhile has ended the holds before this one.
    const double earlier = UIEventSystem->enabled() ? 0 : m_inputDue;
    m_inputDue = std::max(earlier, Time::now() + time);
    UIEventSystem->setEnabled(false);
    startRoutine(IEEnableInput(time));
}

Routine BookManager::IEEnableInput(float time) {
    co_await seconds(time);
    releaseInput();
}

void BookManager::releaseInput() {
    if (Time::now() + kTimeSlack >= m_inputDue) UIEventSystem->setEnabled(true);
}

void BookManager::endInputHolds() {
    // Routines still waiting find this time passed and merely switch on what is on already; if a
    // newer hold has moved it on, they leave input off.
    m_inputDue = Time::now();
    UIEventSystem->setEnabled(true);
}

}  // namespace lumo
