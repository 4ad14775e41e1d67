/*
 * Turns a wish for a page into steps of the book view. m_curPageNo is the target and changes at
 * once, while m_shownPageNo follows step by step. travelTo locks input and waits for the pages'
 * data, takeStep starts one turn or slide, and onStepDone repeats this until both numbers agree.
 * Then arrive unlocks input and gives the page focus. showPageFlash sets both numbers together and
 * goes straight to arrive.
 */
#include "book/BookMgr.h"

#include "book/home/Covers.h"
#include "book/kit/BaseCfgModel.h"
#include "core/anim/GlobalAnimMgr.h"
#include "core/app/Arrival.h"
#include "core/app/Const.h"
#include "core/app/GameGloble.h"
#include "core/sound/PublickSoundsController.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Layout.h"

namespace lumo {
namespace {

// Page 9 gives 8, and 8 gives itself. The cover, page 1, gives 0, which has no page: a spread
// without a left page is the closed book.
int leftPageOf(int pageNo) {
    return pageNo - pageNo % 2;
}

Spread spreadOf(int pageNo) {
    const BookBindinger& table = BookBindinger::getInstance();
    return {table.getPageType(leftPageOf(pageNo)), table.getPageType(leftPageOf(pageNo) + 1)};
}

EPageDirType sideOf(int pageNo) {
    return pageNo % 2 == 0 ? EPageDirType::Left : EPageDirType::Right;
}

bool checkReachable(int pageNo) {
    if (pageNo >= PageNo::kCover && pageNo <= PageNo::kLastBook) return true;
    Log::error("the book has no page " + std::to_string(pageNo));
    return false;
}

bool isTopicPage(int pageNo) {
    return pageNo >= PageNo::kNewGameBegin && pageNo <= PageNo::kLastGame;
}

/// The layouts of the spread's pages, and what their code asks for beyond them.
Layout::Ahead aheadOf(int left) {
    Layout::Ahead ahead;
    for (const int pageNo : {left, left + 1}) {
        // The page made here only tells what it needs and is then dropped; the view builds its
        // own. A side without a page is skipped.
        if (const PageClass type = BookBindinger::getInstance().getPageType(pageNo)) {
            // Its record, made at the latest here, names what its code asks for.
            const std::unique_ptr<Page> page = type();
            const std::string layout = page->getModel().m_templateLocalPath;
            ahead.layouts.push_back(layout);
            ranges::copy(keysNamedFor(layout), std::back_inserter(ahead.alsoNamed));
            ranges::copy(page->loadsBeyondItsLayout(), std::back_inserter(ahead.alsoNamed));
        }
    }
    return ahead;
}

/// All that the spread of this page names, for the wait of a pack that arrives in parts.
std::vector<std::string> namedBySpreadOf(int pageNo) {
    Layout::Ahead ahead = aheadOf(leftPageOf(pageNo));
    ranges::copy(ahead.alsoNamed, std::back_inserter(ahead.layouts));
    return ahead.layouts;
}

}  // namespace

void BookMgr::init(ObjectRef gameNode) {
    GlobalAnimMgr::getInstance().init();
    m_bookView.init(gameNode);
    m_bookView.setCover(makePage<CoverPageA>, makePage<CoverPageB>, makePage<BackCoverPageA>, makePage<BackCoverPageB>);
    m_bookView.getCurPage()->onFocus();
}

void BookMgr::nextPageAnim() {
    if (m_curPageNo == PageNo::kLastBook) return;
    // From 49 the paper turns forward although the number falls to 4.
    travelTo(m_curPageNo == PageNo::kLastGame ? PageNo::kTopicSelect : m_curPageNo + 1, true);
}

void BookMgr::lastPageAnim() {
    if (m_curPageNo != PageNo::kCover) travelTo(m_curPageNo - 1, false);
}

void BookMgr::toPageAnim(int pageNo) {
    // The direction is taken from the shown page, since during a move m_curPageNo is already the
    // target and not where the book lies.
    if (pageNo != m_curPageNo && checkReachable(pageNo)) travelTo(pageNo, pageNo > m_shownPageNo);
}

void BookMgr::showPageFlash(int pageNo) {
    if (pageNo == m_curPageNo || !checkReachable(pageNo)) return;
    m_curPageNo = m_shownPageNo = pageNo;
    whenArrived(this, namedBySpreadOf(pageNo), [this, pageNo] {
        // Another page may have been asked for while the data was arriving; this flash is then out
        // of date and is dropped.
        if (pageNo != m_curPageNo) return;
        m_bookView.showPageFlash(spreadOf(pageNo), sideOf(pageNo));
        arrive();
    });
}

void BookMgr::travelTo(int pageNo, bool forward) {
    m_curPageNo = pageNo;
    m_forward = forward;
    // The running move picks up the new target when its step ends, so no second step or lock is
    // started.
    if (isMoving()) return;
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    // Where the pages' pictures and sounds are still on their way, the turn waits for them.
    whenArrived(this, namedBySpreadOf(pageNo), [this] { takeStep(); });
}

// Going from 8 to 11 takes two steps: a turn to the spread of 10 and 11, which centres 10, then a
// slide to 11. Back from 11 to 8, the turn centres 9 and the slide goes on to 8.
void BookMgr::takeStep() {
    const Action done = [this] { onStepDone(); };
    const int left = leftPageOf(m_curPageNo);
    if (left == leftPageOf(m_shownPageNo)) {
        m_shownPageNo = m_curPageNo;
        m_bookView.moveBookAnim(sideOf(m_curPageNo), done);
        PublickSoundsController::Ins->PlayLeftNextPage();
        return;
    }
    // A forward turn ends on the left page and a backward one on the right, so the other side may
    // still need a slide.
    m_shownPageNo = m_forward ? left : left + 1;
    if (m_forward) {
        m_bookView.turnPageNextAnim(spreadOf(left), done);
    } else {
        m_bookView.turnPageLastAnim(spreadOf(left), done);
    }
    PublickSoundsController::Ins->PlayRightNextPage();
}

void BookMgr::onStepDone() {
    // Emptied by the first step, so a page loses focus once, however many steps follow.
    if (const Ref<Page> left = std::exchange(m_focused, {})) left->onLoseFocus();
    if (m_shownPageNo == m_curPageNo) {
        arrive();
    } else {
        takeStep();
    }
}

void BookMgr::arrive() {
    // The handle is emptied before onFocus runs, so isMoving() is already false and the page may
    // start a move of its own.
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    expectNextSpread();
    // The front cover gets focus only once, as that starts the app up.
    if (m_curPageNo == PageNo::kCover) return;
    m_focused = m_bookView.getCurPage();
    m_focused->onFocus();
}

void BookMgr::expectNextSpread() const {
    if (!Engine::get().services().pictures.decodesAhead()) return;
    // From page 8 or 9 this looks ahead to 10 and 11.
    Layout::Ahead ahead = aheadOf(leftPageOf(m_curPageNo) + 2);
    // The kit's buttons and titles that the pages in view have loaded, the next pages mostly load too.
    ahead.inUse = m_bookView.skeletonsLoaded();
    Layout::expect(std::move(ahead));
}

int BookMgr::getCurGameTopicIndex() const {
    if (!isTopicPage(m_curPageNo)) return GameGloble::Ins().levelindex;
    // Page 20 gives (20 - 8) / 6 = 2, so LifeCA + 2, the third topic.
    return (m_curPageNo - PageNo::kNewGameBegin) / Const::TOPIC_PAGE_NUM + LifeCA;
}

void BookMgr::toStonePageAnim() {
    if (m_curPageNo == PageNo::kStone) return;
    // The setting page shares the stone page's spread. Coming from there keeps the older page, so
    // that the way back leads out of the two.
    if (m_curPageNo != PageNo::kSetting) m_oldPageNo = m_curPageNo;
    toPageAnim(PageNo::kStone);
    GameGloble::Ins().bgmName = BGMType::StonePage;
}

void BookMgr::retLastPageAnim() {
    toPageAnim(m_oldPageNo);
}

}  // namespace lumo
