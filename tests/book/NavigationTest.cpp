/*
 * Fills three topics with blank numbered pages, moves the book among them and reads in the Diary
 * which pages were built, gained or lost focus, or heard an event. The book creates the pages
 * itself, so they and the tests meet only through that diary, which is kept in the engine's state.
 * A move starts at once but ends only when input is back, so tests wait for that before they look
 * at the page in view. The last two tests check the real page table instead.
 */
#include "book/BookMgr.h"
#include "core/app/GameGloble.h"
#include "engine/draw/Camera.h"
#include "support/AppTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the pages below were told: "+9" is focus, "-9" its loss.
struct Diary {
    static Diary& get() { return Engine::get().state<Diary>(); }

    std::vector<std::string> focus;
    std::vector<int> built;
    std::vector<int> heard;
    // An entry becomes empty when its page is gone, so those that are still set count the pages
    // the book keeps.
    std::map<int, Ref<Page>> pages;
};

// The book's topics are lists of page types, so each number needs a class of its own.
template <int Number>
class NumberedPage : public SimplePage {
    ResModel getModel() override { return {"Prefab/page/main/blankPage", "numbered"}; }
    void onInit(ObjectRef root) override {
        Page::onInit(root);
        Diary::get().built.push_back(Number);
        Diary::get().pages[Number] = this;
    }
    void onFocus() override {
        Page::onFocus();
        Diary::get().focus.push_back("+" + std::to_string(Number));
    }
    void onLoseFocus() override {
        Page::onLoseFocus();
        Diary::get().focus.push_back("-" + std::to_string(Number));
    }
    void onEvent(EUIEvent eId, const EventArgs&) override {
        if (eId == EUIEvent::GO_ON_SCENE_ACTIVE) Diary::get().heard.push_back(Number);
    }
};

// A topic has six pages: numberedFrom<8> covers 8 to 13.
template <int First>
TopicPages numberedFrom() {
    return topicPages<NumberedPage<First>, NumberedPage<First + 1>, NumberedPage<First + 2>, NumberedPage<First + 3>,
                      NumberedPage<First + 4>, NumberedPage<First + 5>>();
}

class NavigationTest : public AppTest {
protected:
    NavigationTest() {
        BookBindinger::getInstance().addTopic(LifeCA, numberedFrom<8>());
        BookBindinger::getInstance().addTopic(LifeEB, numberedFrom<14>());
        BookBindinger::getInstance().addTopic(LifeSE, numberedFrom<44>());
    }

    // Only the focus list is cleared here; a test that looks at the pages built has to clear that
    // list itself.
    void startAt(int page) {
        play.page(5);
        play.page(page);
        diary.focus.clear();
    }

    /// The seconds until input is back.
    double timeToArrive() {
        const double start = play.time();
        play.waitForInput();
        return play.time() - start;
    }

    void goTo(int page) {
        book.toPageAnim(page);
        play.waitForInput();
    }

    /// In the middle of the screen, the right way round, and not hidden.
    void expectInView(int page) {
        const ObjectRef content = diary.pages.at(page)->getBindingObj()->find("page");
        EXPECT_TRUE(content->activeInHierarchy());
        EXPECT_NEAR(content->position().x, 0, 0.02);
        // A hundred units to the right in the page are one to the right in the world. A page left
        // mirrored by its turn would give -1.
        EXPECT_NEAR(content->toWorld({100, 0}).x, 1, 0.02);
        // A tint left on any parent would colour the page too, so the check climbs to the root.
        for (ObjectRef above = content; above; above = above->parent()) EXPECT_EQ(above->color, kWhite);
    }

    BookMgr& book = BookMgr::getInstance();
    Diary& diary = Diary::get();
};

TEST_F(NavigationTest, AMoveIsASlideATurnOrBothAndOnlyItsGoalGetsFocus) {
    // Even pages lie on the left, odd ones on the right. A turn forward arrives on the left and a
    // turn back on the right, however many papers it skips, in one second; a goal on the other
    // side costs a slide of another second. So 8 to 16 takes 1 s, 8 to 17 takes 2 s, and 16 to 10
    // takes 2 s by way of 11.
    const struct {
        int from, to;
        double duration;
    } moves[] = {{8, 9, 1},  {9, 8, 1},  {9, 10, 1}, {10, 9, 1},  {8, 16, 1},
                 {8, 17, 2}, {17, 9, 1}, {17, 8, 2}, {16, 10, 2}, {9, 11, 2}};
    for (const auto [from, to, duration] : moves) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        startAt(from);
        book.toPageAnim(to);
        // The page number is that of the goal from the start, before the book has moved.
        EXPECT_EQ(book.getCurPageNo(), to);
        EXPECT_NEAR(timeToArrive(), duration, 0.1);
        EXPECT_THAT(diary.focus, ElementsAre("-" + std::to_string(from), "+" + std::to_string(to)));
        expectInView(to);
    }
}

TEST_F(NavigationTest, TurningBackFindsThePagesAsTheyWereAndOnlyThreePapersAreKept) {
    startAt(9);
    goTo(10);
    diary.built.clear();
    for (const int page : {9, 10, 9}) goTo(page);
    EXPECT_THAT(diary.built, IsEmpty());

    for (const int page : {10, 12, 14, 16, 19, 16, 15, 13, 11, 8, 48}) {
        goTo(page);
        expectInView(page);
        // Three papers with two pages each make six.
        EXPECT_LE(std::ranges::count_if(diary.pages, [](const auto& entry) { return bool(entry.second); }), 6);
    }
}

// The page under the turning paper is built as the turn starts, that on its other side in a frame of its own.
TEST_F(NavigationTest, ATurnBuildsThePageOnTheOtherSideOfItsPaperInAFrameOfItsOwn) {
    // Forward from 9, the paper uncovers 11 and carries 10 on its back. Back from 12, it uncovers
    // 10 and brings up 11.
    const struct { int from, to, under, comingUp; } turns[] = {{9, 10, 11, 10}, {12, 11, 10, 11}};
    for (const auto [from, to, under, comingUp] : turns) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        startAt(from);
        diary.built.clear();
        book.toPageAnim(to);
        EXPECT_THAT(diary.built, ElementsAre(under));
        // Well before the turn brings it up.
        play.wait(0.2f);
        EXPECT_THAT(diary.built, ElementsAre(under, comingUp));
        play.waitForInput();
        expectInView(to);
    }
}

TEST_F(NavigationTest, TheEndsOfTheBook) {
    startAt(49);
    // Past the last topic page the book goes round to the theme page.
    book.nextPageAnim();
    EXPECT_NEAR(timeToArrive(), 1, 0.1);
    EXPECT_EQ(book.getCurPageNo(), PageNo::kTopicSelect);

    play.page(51);
    // At the last page of the book there is no next one, and a move to the present page is none
    // either; neither may leave input off.
    book.nextPageAnim();
    book.toPageAnim(51);
    book.toPageAnim(60);
    EXPECT_THAT(std::exchange(play.errors, {}), ElementsAre(testing::HasSubstr("no page 60")));
    EXPECT_EQ(book.getCurPageNo(), 51);
    EXPECT_TRUE(play.inputOn());

    play.wait(5);
    goTo(PageNo::kCover);
    EXPECT_THAT(play.targets(), IsEmpty());
    goTo(11);
    expectInView(11);
}

TEST_F(NavigationTest, AMoveAskedForDuringATurnFollowsItAndAJumpCutsItShort) {
    startAt(9);
    book.toPageAnim(16);
    play.wait(0.4f);
    EXPECT_FALSE(Camera::main().orthographic);
    book.toPageAnim(11);
    play.waitForInput();
    // The goal 16 was given up during the turn, so it never shows in the diary.
    EXPECT_THAT(diary.focus, ElementsAre("-9", "+11"));
    expectInView(11);

    book.toPageAnim(17);
    play.wait(0.4f);
    // A jump gives input back at once. The three seconds that follow show that nothing left of the
    // turn moves the page, the focus or the camera afterwards.
    book.showPageFlash(12);
    EXPECT_TRUE(play.inputOn());
    play.wait(3);
    EXPECT_EQ(diary.focus.back(), "+12");
    EXPECT_TRUE(Camera::main().orthographic);
    expectInView(12);
}

TEST_F(NavigationTest, OnlyThePageWithFocusHearsPageEvents) {
    startAt(9);
    goTo(10);
    PageEventMgr::sendEvent(EUIEvent::GO_ON_SCENE_ACTIVE);
    // Page 9 is still kept at this point, yet only 10 writes the event down.
    EXPECT_THAT(diary.heard, ElementsAre(10));
}

TEST_F(NavigationTest, APageKnowsItsTopic) {
    GameGloble::Ins().levelindex = LifeBHVF;
    // Page 5 belongs to no topic, so there the level set above is the answer; on topic pages it is
    // ignored.
    for (const auto& [page, level] : {std::pair{8, LifeCA}, {13, LifeCA}, {14, LifeEB}, {49, LifeSE}, {5, LifeBHVF}}) {
        play.page(page);
        EXPECT_EQ(book.getCurGameTopicIndex(), level) << page;
    }
    EXPECT_EQ(BookBindinger::getTopicStartPage(book.getNextTopicNo()), 8);
}

class PageTableTest : public AppTest {};

// What a page's code loads beyond its layout is read ahead with it; a key that is not baked would be passed over.
TEST_F(PageTableTest, WhatPagesLoadBeyondTheirLayoutsIsBaked) {
    int named = 0;
    for (int pageNo = PageNo::kCover; pageNo <= PageNo::kLastBook; ++pageNo) {
        const PageClass type = BookBindinger::getInstance().getPageType(pageNo);
        if (!type) continue;
        for (const std::string& key : type()->loadsBeyondItsLayout()) {
            ++named;
            const Pack& pack = Engine::get().pack();
            EXPECT_TRUE(pack.has(AssetKind::Skeleton, key) || pack.has(AssetKind::Picture, key)) << key;
        }
    }
    // Each topic's loading clip and the three pictures of its choose page.
    EXPECT_EQ(named, 7 * 4);
}

TEST(PageTable, StatisticsGetTheTitleOfAPage) {
    // The ids 1 and 68, on either side of the titled ones, give an empty title.
    const std::pair<int, std::string> titles[] = {{1, ""},
                                                  {8, "游戏选择页"},
                                                  {12, "了不起的树1"},
                                                  {27, "植物猎人捕蝇草4"},
                                                  {49, "各种各样的鱼2"},
                                                  {67, "独一无二的我4"},
                                                  {68, ""}};
    for (const auto& [id, title] : titles) EXPECT_EQ(BookBindinger::getPageView(TipsEventType(id)).name, title);
}

}  // namespace
}  // namespace lumo
