/*
 * Opens a home scene as a picture book: a logo, then the cover or the page to return to. The
 * version request sent by open() is answered later into GlobalCfg, where the cover reads it after
 * its own wait to choose between a notice and moving on. Both ways go through
 * MainBookManager::ins, which onAwake must have set by then.
 */
#include "picturebook/older/MainBookManager.h"

#include "core/app/GlobalCfg.h"
#include "core/data/DataManager.h"
#include "core/net/HttpNor.h"
#include "core/window/AlertWndMgr.h"
#include "core/window/NoticeWnd.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "picturebook/SideTabs.h"

namespace lumo {
namespace {

constexpr float kLogoTime = 5;
constexpr float kTabsDelay = 0.3f;
constexpr float kCoverTime = 4;

constexpr int kCoverPage = 1;
constexpr int kFirstRunPage = 2;
constexpr int kThemePage = 4;
constexpr int kLevelPage = 5;

struct Logo {
    bool shown = false;
};

int pageToReturnTo() {
    switch (DataManager::Ins().backMainType) {
        case BackMainType::Home: return kThemePage;
        case BackMainType::Life: return kLevelPage;
        default: return kCoverPage;
    }
}

void requestVersion(Owner owner) {
    // A failed request leaves the stored version as it was; while that is empty, the cover shows
    // no notice.
    HttpNor::ins->getVersion(owner, [](std::optional<SVersionMsg> reply) {
        if (reply) GlobalCfg::getInstance().serverVerison = reply->version;
    });
}

}  // namespace

LUMO_COMPONENT(MainBookManager);
LUMO_COMPONENT(CoverPage);
LUMO_COMPONENT(MainAnimClick);

void MainBookManager::onAwake() {
    ins = this;
    Book->setActive(false);
}

Routine MainBookManager::open() {
    co_await nextFrame();
    // The flag lives in the engine's state and not in this object, so a manager created later in
    // the same run skips the five seconds of logo.
    if (!std::exchange(Engine::get().state<Logo>().shown, true)) {
        const ObjectRef logoAnim = Layout::instantiate("BookUI/main_StartAnim", object());
        co_await seconds(kLogoTime);
        logoAnim->destroy();
    }
    requestVersion(this);
    Book->setActive(true);
    BookAwake();
    Bookbg->setActive(true);
    openAt(pageToReturnTo());
    sideTabs->object()->setActive(page_nowNum != kCoverPage);
    BookUpdate();
}

ObjectRef MainBookManager::loadPageSet() {
    return Layout::instantiate("Prefab/olderMain/pages", gameObjParent);
}

void MainBookManager::NextPage(int num) {
    BookManager::NextPage(num);
    after(kTabsDelay, [this] { sideTabs->object()->setActive(true); });
}

void MainBookManager::closeStoneView() {
    BookManager::closeStoneView();
    GameGloble::Ins().bgmName = BGMType::FrontPage;
}

void CoverPage::onStart() {
    after(kCoverTime, [this] { offerUpdateOrOpen(); });
}

void CoverPage::offerUpdateOrOpen() {
    const std::string& newest = GlobalCfg::getInstance().serverVerison;
    const bool outdated = !newest.empty() && newest != GlobalCfg::VERSION;
    // The flag is used up only when the version is outdated, since && stops before the exchange
    // otherwise. A second visit to the cover then goes straight on.
    if (outdated && std::exchange(GameGloble::Ins().showNoticeWnd, false)) {
        const ObjectRef window = AlertWndMgr::getInstance().showWnd(AlertWndMgr::NOTICE_WND);
        window->component<NoticeWnd>()->setCloseAction(this, openBook);
    } else {
        openBook();
    }
}

void CoverPage::openBook() {
    const bool hasProfile = DataManager::Ins().GetGuideIndex() >= GuideConst::GUIDE_PAGE_STEP_3_MAIN_PAGE_CHOOSE_TYPE;
    // NextPage takes a distance, not a page number: from cover 1 it is 4 - 1 = 3 to the theme
    // page, or 2 - 1 = 1 on a first run.
    MainBookManager::ins->NextPage((hasProfile ? kThemePage : kFirstRunPage) - kCoverPage);
}

void MainAnimClick::fields(Fields& field) {
    field("cvm1", cvm1);
    field("cvm2", cvm2);
}

void MainAnimClick::showFirst(bool first) {
    cvm1->setActive(first);
    cvm2->setActive(!first);
}

}  // namespace lumo
