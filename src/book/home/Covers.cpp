/*
 * Runs the start-up on the front cover and drives the side tabs on the inner ones. Focus leads
 * through a delay, the consent and the version request to `start`, and from there, with a notice
 * window in between if the app is outdated, to `BGBtnDownEvent`, which waits for open windows to
 * go and then turns the book. The tabs are set up once in `CoverBack::onInit`; afterwards taps and
 * events move them.
 */
#include "book/home/Covers.h"

#include "book/BookMgr.h"
#include "core/anim/GlobalAnimMgr.h"
#include "core/app/Const.h"
#include "core/app/GameGloble.h"
#include "core/app/GlobalCfg.h"
#include "core/app/TimerMgr.h"
#include "core/data/DataManager.h"
#include "core/data/FatigueMgr.h"
#include "core/guide/TipsManager.h"
#include "core/net/HttpNor.h"
#include "core/net/HttpPlt.h"
#include "core/ui/UITools.h"
#include "core/window/AlertWndMgr.h"
#include "core/window/NoticeWnd.h"
#include "engine/anim/Tween.h"

namespace lumo {
namespace {

constexpr float COVER_ANIM_TIME = 3;
/// How long the closed book waits for the version.
constexpr float WAIT_MAX_TIME = 8.5f;
/// How often the closed book looks whether the windows over it have gone.
constexpr float WINDOW_POLL_TIME = 0.1f;

constexpr float MOVE_ANIM_TIME = 1;
constexpr float AUTO_CLOSE_TIME = 2;
constexpr float GET_STONE_AUTO_CLOSE_TIME = 5;

constexpr float IAS_CLOSE_X = -540.5f;
constexpr float IAS_OPEN_X = -643.9f;
constexpr float MENU_CLOSE_X = -550;
constexpr float MENU_OPEN_X = -620.9f;

void onGetCommentCallback(std::optional<noticeMsg> notice) {
    if (!notice) return;
    GlobalCfg::getInstance().serverNoticeVersion = notice->version;
    GlobalCfg::getInstance().serverNoticeImgPath = notice->img;
    const bool unread = notice->version != DataManager::Ins().getLocalNoticeVersion();
    // Sent with false as well, so that the red tip goes away when the notice has been seen.
    EventMgr::getInstance().sendEvent(EUIEvent::SHOW_RED_TIP, {unread});
}

void onBookOpened() {
    GameGloble& globals = GameGloble::Ins();
    globals.isStartBGM = true;
    // Music that has been named by the time the book is open is kept.
    if (globals.bgmName == BGMType::None) globals.bgmName = BGMType::FrontPage;
    FatigueMgr::getInstance()->init();
}

void onMenuBtnClick() {
    GameGloble::Ins().bgmName = BGMType::FrontPage;
    BookMgr::getInstance().toPageAnim(PageNo::kGameSelect);
}

void onStoneBtnClick() {
    GlobalAnimMgr::getInstance().hideAnim();
    BookMgr::getInstance().toStonePageAnim();
}

}  // namespace

void CoverPageA::onFocus() {
    Page::onFocus();
    // Every gain of focus sets this timer again; `m_start` keeps a second round from opening the
    // book twice.
    TimerMgr::getInstance().AddTimerTask(
        this, [this] { askForConsent(); }, COVER_ANIM_TIME);
}

void CoverPageA::onEvent(EUIEvent eId, const EventArgs&) {
    // Takes up the path that `askForConsent` leaves when it opens the service window.
    if (eId == EUIEvent::ARREEN_SERVICE) checkVersion();
}

void CoverPageA::askForConsent() {
    if (DataManager::Ins().isAgreeService()) {
        checkVersion();
    } else {
        AlertWndTools::openServiceWnd();
    }
}

void CoverPageA::checkVersion() {
    // The timer and the reply race, and whichever calls `start` first wins. A failed reply does
    // nothing, so then the timer leads on, 8.5 seconds after the request.
    TimerMgr::getInstance().AddTimerTask(
        this, [this] { start(); }, WAIT_MAX_TIME);
    HttpPlt::ins->getProjDownloadInfo();
    HttpNor::ins->getVersion(this, [this](std::optional<SVersionMsg> reply) {
        if (!reply) return;
        // Stored before `start`, which compares it with the app's own version.
        GlobalCfg::getInstance().serverVerison = reply->version;
        start();
    });
    // Nothing waits for the notice; its reply only updates the red tip and the stored values.
    HttpNor::ins->getNotice(this, onGetCommentCallback);
}

void CoverPageA::start() {
    // The exchange sets the flag and returns its old value, so the later of the two callers leaves
    // here.
    if (std::exchange(m_start, true)) return;
    HttpPlt::ins->openClient();

    const std::string& newest = GlobalCfg::getInstance().serverVerison;
    // An unknown version counts as up to date, and the book opens without a notice.
    const bool outdated = !newest.empty() && newest != GlobalCfg::VERSION;
    // The flag is tested last, so that only a notice that is really shown uses it up.
    if (outdated && std::exchange(GameGloble::Ins().showNoticeWnd, false)) {
        const ObjectRef window = AlertWndMgr::getInstance().showWnd(AlertWndMgr::NOTICE_WND);
        window->component<NoticeWnd>()->setCloseAction(this, [this] { BGBtnDownEvent(); });
    } else {
        BGBtnDownEvent();
    }
}

void CoverPageA::BGBtnDownEvent() {
    // No page turns or speaks beneath an open window, such as the login that a reply asked for meanwhile.
    if (AlertWndMgr::getInstance().isShowingWnd()) {
        // Calls itself again every 0.1 seconds until no window is left, then goes on below.
        TimerMgr::getInstance().AddTimerTask(
            this, [this] { BGBtnDownEvent(); }, WINDOW_POLL_TIME);
        return;
    }
    BookMgr& book = BookMgr::getInstance();
    const bool hasProfile = TipsManager::IsPlayed(TipsEventType::MainPlayerSeting);
    // The reader may have left the cover during the wait; then the book stays where it is. Without
    // a finished profile the way leads over the loading page to the settings.
    if (book.getCurPageNo() == PageNo::kCover) book.toPageAnim(hasProfile ? PageNo::kTopicSelect : PageNo::kLoading);
    DataManager::Ins().applyVolumes();
    // Delayed by the length of a page turn, so that it runs as the turn ends.
    TimerMgr::getInstance().AddTimerTask(this, onBookOpened, Const::BOOK_PAGE_FLIP_TIME);
}

void AutoSliderBtn::init(ObjectRef obj, float openX, float closeX, Action clickAction) {
    baseInit(obj);
    m_openX = openX;
    m_closeX = closeX;
    m_clickAction = std::move(clickAction);
    UITools::TriggerAddAction(obj, [this] { doBtnClick(AUTO_CLOSE_TIME); });
}

void AutoSliderBtn::doBtnClick(float autoCloseTime) {
    // The state is flipped first, so the test below sees the new one: a tap on a closed tab arms
    // the closing, a tap on an open one closes it and runs the action.
    slide(!m_open);
    if (m_open) {
        // Has to follow `slide`, which kills all tweens on the object and would drop this wait.
        // For the same reason a tap on the open tab cancels the closing. The wait includes the
        // slide: of 2 seconds the first goes into moving out.
        Tween::wait(m_obj, autoCloseTime).onComplete(this, [this] { slide(false); });
    } else if (m_clickAction) {
        m_clickAction();
    }
}

void AutoSliderBtn::slide(bool open) {
    m_open = open;
    Tween::killAll(m_obj);
    Tween::moveLocalX(m_obj, open ? m_openX : m_closeX, MOVE_ANIM_TIME).ease(Ease::OutQuint);
}

void CoverBack::onInit(ObjectRef root) {
    Page::onInit(root);
    const ObjectRef tabs = m_uiBgLayer->find("coverB/icon");
    // This tab gets no action, as the buttons on it have their own; a second tap on it just slides
    // it back.
    m_infoAndSetting.init(tabs->find("settingBg"), IAS_OPEN_X, IAS_CLOSE_X);
    m_menu.init(tabs->find("Life"), MENU_OPEN_X, MENU_CLOSE_X, onMenuBtnClick);
    m_stone.init(tabs->find("stone"), MENU_OPEN_X, MENU_CLOSE_X, onStoneBtnClick);
    UITools::TriggerAddAction(tabs->find("settingBg/settingBtn"), AlertWndTools::openSysSettingWnd);
    UITools::TriggerAddAction(tabs->find("settingBg/commentBtn"), AlertWndTools::openCommenWnd);
    m_redTip = UITools::FindObjectInChild(tabs, "redTip");
}

void CoverBack::onEvent(EUIEvent eId, const EventArgs& objs) {
    switch (eId) {
        case EUIEvent::ENABLE_COVER_SLIDER_BTNS:
            for (const AutoSliderBtn* tab : {&m_infoAndSetting, &m_menu, &m_stone}) {
                UITools::enableInput(tab->getObj(), objs.getBool(0));
            }
            break;
        case EUIEvent::SHOW_RED_TIP: m_redTip->setActive(objs.getBool(0)); break;
        case EUIEvent::ENTER_STONE_PAGE: onStoneBtnClick(); break;
        // A longer stay than after a tap: 5 seconds instead of 2.
        case EUIEvent::SHOW_STONE_BTN: m_stone.doBtnClick(GET_STONE_AUTO_CLOSE_TIME); break;
        case EUIEvent::ENABLE_SLIDER_STONE_BTN: UITools::enableInput(m_stone.getObj(), objs.getBool(0)); break;
        default: break;
    }
}

}  // namespace lumo
