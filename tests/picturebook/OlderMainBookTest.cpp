/*
 * Tests the older main book, which runs as a scene of its own, by the page it reaches after a
 * given time. The fixture starts the app, switches the current main book off and lets each test
 * set the saved state before it calls `enter`.
 */
#include <nlohmann/json.hpp>

#include "book/BookMgr.h"
#include "core/net/HttpServ.h"
#include "engine/Services.h"
#include "engine/scene/Layout.h"
#include "picturebook/older/MainBookManager.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class OlderMainBook : public AppTest {
protected:
    OlderMainBook() {
        play.page(5);
        BookMgr::getInstance().setActive(false);
    }

    void enter() {
        // A second `enter` stands for a return to the book, so the earlier scene goes first.
        if (m_scene) m_scene->destroy();
        m_scene = Layout::instantiate("Prefab/olderMain/scene");
    }
    static int page() { return MainBookManager::ins->page_nowNum; }

private:
    ObjectRef m_scene;
};

TEST_F(OlderMainBook, ShowsItsLogoOnceAndReturnsToWhereTheChildLeft) {
    DataManager::Ins().userData.curGuidePageIndex = GuideConst::GUIDE_PAGE_STEP_1_LOADING;
    enter();
    play.wait(6);
    EXPECT_EQ(page(), 1);
    play.wait(5);
    EXPECT_EQ(page(), 2);

    // With a place to return to, page 5 is there after 0.2 seconds, where the first entry took 6
    // seconds to reach page 1.
    DataManager::Ins().backMainType = BackMainType::Life;
    enter();
    play.wait(0.2f);
    EXPECT_EQ(page(), 5);
}

TEST_F(OlderMainBook, TheCoverTellsOfANewVersionBeforeItOpensAtTheThemes) {
    DataManager::Ins().SetGuideIndex(GuideConst::GUIDE_PAGE_STEP_3_MAIN_PAGE_CHOOSE_TYPE);
    play.wait(10);
    play.engine().services().http.setResponder([](const HttpRequest&) {
        const nlohmann::json reply{{"code", RetStateDef::HTTP_STATE_CODE_OK}, {"data", {{"version", "99.0"}}}};
        return HttpResponse{200, reply.dump()};
    });
    enter();
    play.wait(12);
    // The notice holds the book at the cover; closing it lets the book go on to page 4.
    EXPECT_EQ(page(), 1);
    play.tap("NoticeWnd/btnClose");
    play.wait(2);
    EXPECT_EQ(page(), 4);
}

}  // namespace
}  // namespace lumo
