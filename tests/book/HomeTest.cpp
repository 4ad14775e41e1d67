
/*
 * Plays through the home pages as a child would, with taps, drags and typing, and checks the page
 * number, the open windows, the texts, the sounds and the saved profile. HomeWalk supplies the
 * steps that several tests share, and HomeTest adds shortcuts past the first run and a look into
 * the scene. Where the way to a state doesn't matter, tests write it straight into DataManager and
 * then open the page that shows it. CoverTest scripts the server's replies, LandscapeHomeTest
 * widens the window, and HomeMonkeyTest lets random input loose on one page after another.
 */
#include "book/BookMgr.h"
#include "book/HomeWalk.h"
#include "core/app/GameGloble.h"
#include "core/data/DataManager.h"
#include "core/guide/TipsManager.h"
#include "engine/Services.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "support/AppTest.h"

namespace lumo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class HomeTest : public AppTestWith<HomeWalk> {
protected:
    using AppTestWith::AppTestWith;

    static const UserData& saved() { return DataManager::Ins().userData; }
    static std::string textOf(std::string_view name) { return Object::findInScene(name)->component<Text>()->text; }
    // An image without a picture gives an empty key. The object must be in the scene and carry an
    // Image, since neither is checked here.
    static std::string pictureOf(std::string_view name) {
        const PictureRef& picture = Object::findInScene(name)->component<Image>()->picture;
        return picture ? picture->key() : "";
    }

    /// A child who has been through the first run.
    void returnTo(int page) {
        // The tips are saved while the cover is up, so that the page opened afterwards finds the
        // first run done and no hand leads the child.
        play.page(PageNo::kCover);
        TipsManager::SaveTipsType(TipsEventType::MainPlayerSeting);
        TipsManager::SaveTipsType(TipsEventType::Main02);
        play.page(page);
        play.wait(0.1f);
    }

    // The first tap only brings the tab out and the second one acts. The pause between them must
    // stay short, for the tab goes back in after a few seconds and the second tap would just bring
    // it out again.
    void useTab(std::string_view name) {
        play.tap(name);
        play.wait(0.5f);
        play.tap(name);
    }
};

TEST_F(HomeTest, AFirstStartLeadsThroughTheProfileToATopicAndARestartRemembersIt) {
    // Twenty seconds without a touch show that the consent window holds the book on the cover for
    // as long as it is open.
    play.wait(20);
    EXPECT_THAT(play.app().windows, ElementsAre("ServiceWnd"));
    EXPECT_EQ(play.app().page, PageNo::kCover);
    giveConsentAndFillInProfile();

    play.wait(1);
    EXPECT_EQ(play.targets().size(), 1u);
    followHand("themes/life");
    expectArrivalAt(PageNo::kGameSelect);
    EXPECT_TRUE(play.heard("mainBGM"));
    chooseLevel(LifeAF);
    EXPECT_EQ(play.app().page, 20);
    EXPECT_TRUE(play.heard("topicSelect/10"));

    // From here on everything has to come from what was saved: no hand appears, and the name,
    // birthday and avatar are those of the first run. Two taps on the avatar there make number 3.
    play.restart();
    expectArrivalAt(PageNo::kTopicSelect);
    play.wait(1);
    EXPECT_FALSE(play.hand());
    play.tap("themes/stones");
    expectArrivalAt(PageNo::kStone);
    EXPECT_EQ(textOf("userName"), "小豆豆");
    EXPECT_EQ(textOf("userBirthday"), "2020年2月29日");
    EXPECT_EQ(saved().clotheName, 3);
    play.tap("stongExitLastBtn");
    expectArrivalAt(PageNo::kTopicSelect);
    EXPECT_EQ(GameGloble::Ins().bgmName, BGMType::FrontPage);
}

TEST_F(HomeTest, TheProfileIsEditedBehindTheStonePage) {
    returnTo(PageNo::kGameSelect);
    DataManager::Ins().SetName("米米");
    DataManager::Ins().SetBirthday({2020, 2, 29});
    useTab("icon/stone");
    play.tap("setingBtn");
    expectArrivalAt(PageNo::kSetting);

    play.tap("birthdayMask");
    // One year on from 2020 is no leap year, so 29 February goes from the calendar. The day then
    // falls back to the 1st, not to the 28th, which is why the page shows 2021年2月1日 below.
    turnWheel(1);
    EXPECT_FALSE(play.target("day29"));
    confirm("birthdayOK");
    play.tap("avatarMask");
    for (int i = 0; i < 6; ++i) play.tap("playerBtn");
    confirm("avatarOK");
    EXPECT_EQ(saved().clotheName, 1) << "the avatars go round, past the one of a child who has not chosen";

    useTab("icon/stone");
    expectArrivalAt(PageNo::kStone);
    EXPECT_EQ(textOf("userName"), "米米");
    EXPECT_EQ(textOf("userBirthday"), "2021年2月1日");
    play.tap("stongExitLastBtn");
    expectArrivalAt(PageNo::kGameSelect);
}

TEST_F(HomeTest, NonsenseInTheSavedProfileIsShownAsDefaults) {
    returnTo(PageNo::kGameSelect);
    // These values stay in memory, without a restart in between, so the pages themselves have to
    // cope with them: an unknown avatar is drawn as picture 0 and stone 200 lights no slot.
    DataManager::Ins().SetClotheName(ClotheName(99));
    DataManager::Ins().SetBirthday({-5, 40, 77});
    DataManager::Ins().SetAddStoneName(200);
    play.page(PageNo::kSetting);
    play.wait(0.1f);
    for (const char* avatar : {"playerBtn", "head"}) EXPECT_EQ(pictureOf(avatar), "image/avatar/0") << avatar;
    for (int level = 0; level < LifeMax; ++level)
        EXPECT_FALSE(Object::findInScene("slot" + std::to_string(level))->find("stone")->activeSelf()) << level;
    play.tap("birthdayMask");
    // Turning back from a year below the range stops at 1900, and the month 40 and day 77 end as
    // 1. A restart would have read them as the nearest valid values, as the next test shows.
    turnWheel(-2);
    confirm("birthdayOK");
    EXPECT_EQ(textOf("userBirthday"), "1900年1月1日");
}

TEST_F(HomeTest, AProfileBeyondItsRangesIsReadIntoThemWithEveryStone) {
    returnTo(PageNo::kGameSelect);
    DataManager& data = DataManager::Ins();
    // Each field is moved to the nearest end of its own range: the year -5 to 1900, the month 13
    // to 12, the day 40 to 31.
    data.SetBirthday({-5, 13, 40});
    std::string longName;
    // Each 豆 takes three bytes in UTF-8, so the name is 15000 bytes long. It comes back as eight
    // whole characters, never cut within one.
    for (int i = 0; i < 5000; ++i) longName += "豆";
    data.SetName(longName);
    for (int level = 0; level < LifeMax; ++level) data.SetAddStoneName(level);

    play.restart();
    play.page(PageNo::kStone);
    play.wait(0.1f);
    EXPECT_EQ(textOf("userBirthday"), "1900年12月31日");
    EXPECT_EQ(textOf("userName"), "豆豆豆豆豆豆豆豆");
    for (int level = 0; level < LifeMax; ++level)
        EXPECT_TRUE(Object::findInScene("slot" + std::to_string(level))->find("stone")->activeSelf()) << level;
}

TEST_F(HomeTest, EveryStoneThatIsWonIsLitAndTellsItsStory) {
    returnTo(PageNo::kStone);
    for (int level = 0; level < LifeMax; ++level) {
        SCOPED_TRACE(level);
        const std::string slot = "/slot" + std::to_string(level);
        confirm(slot);
        EXPECT_FALSE(play.target("exitBtn")) << "an empty place opens nothing";

        DataManager::Ins().SetAddStoneName(level);
        // The stone page is already open, so the new stone lights up only because this event tells
        // the page to look again.
        EventMgr::getInstance().sendEvent(EUIEvent::ON_PLAYER_INFO_CHANGED);
        EXPECT_TRUE(Object::findInScene(slot.substr(1))->find("stone")->activeSelf());
        // Levels below LifeCA share one sound, so without this the sound of an earlier slot would
        // pass for that of the present one.
        play.sounds.clear();
        confirm(slot);
        EXPECT_TRUE(play.heard(level < LifeCA ? "Public/stone/stone" : "game/stone/" + std::to_string(level + 1)));
        // While the story is open the page's own exit button is out of reach; exitBtn closes the
        // story, so that the next slot can be tapped.
        EXPECT_FALSE(play.target("stongExitLastBtn"));
        confirm("exitBtn");
    }
}

TEST_F(HomeTest, TheLevelMenuScrollsShowsWonStonesAndOpensEveryTopic) {
    returnTo(PageNo::kTopicSelect);
    DataManager::Ins().SetAddStoneName(LifeEC);
    for (int level = LifeCA; level < LifeMax; ++level) {
        // The choice of a level moves the book to its topic, so the menu is opened afresh for each
        // one.
        play.page(PageNo::kGameSelect);
        EXPECT_TRUE(Object::findInScene("entry1")->find("lever_over_stone_icon")->activeSelf());
        EXPECT_FALSE(Object::findInScene("entry2")->find("lever_over_stone_icon")->activeSelf());
        chooseLevel(level);
        // Topics have six pages each and start at page 8, so the levels from LifeCA on open at 8,
        // 14, 20 and so forth.
        EXPECT_EQ(play.app().page, 8 + 6 * (level - LifeCA));
    }
    EXPECT_THAT(saved().LevelprogressList, IsEmpty()) << "a drag over a card chooses nothing";
}

TEST_F(HomeTest, InputStaysOffFromTheChoiceOfAPictureBookUntilItsSceneIsThere) {
    returnTo(PageNo::kGameSelect);
    chooseLevel(LifeTT);
    // Waits for whichever comes first. Had input returned before the scene, the wait would end
    // there and the next check fail.
    EXPECT_TRUE(play.waitUntil([&] { return play.inputOn() || play.inGameScene(); }, 2));
    EXPECT_TRUE(play.inGameScene());
    EXPECT_THAT(saved().LevelprogressList, ElementsAre(LifeTT));
}

// The book comes back from a picture book laid out anew, so the pages that it keeps for a turn back let go of their
// pictures meanwhile, but for those that the picture book or the pages last in view show.
TEST_F(HomeTest, ThePagesThatTheBookKeepsLetGoOfTheirPicturesWhileAPictureBookIsOpen) {
    returnTo(PageNo::kGameSelect);
    // Held from before the level is chosen, so that the pictures of this very page can be looked
    // at once it is out of view.
    const ObjectRef menu = Object::findInScene("A:gameSelectPage");
    ASSERT_TRUE(menu);
    const std::vector<PictureRef> pictures = Layout::picturesIn(*menu);
    play.draw();
    // Without textures to begin with, the last check would pass without showing anything.
    EXPECT_GT(std::ranges::count_if(pictures, [](const auto& picture) { return picture->hasTexture(); }), 10);

    chooseLevel(LifeTT);
    ASSERT_TRUE(play.waitUntil([&] { return play.draw(), play.inGameScene(); }, 5));
    // A few more frames after the scene has arrived give the book time to let go of its pictures.
    for (int frame = 0; frame < 3; ++frame) play.frame(), play.draw();
    std::set<const Picture*> shown;
    const auto show = [&](const Object& root) {
        for (const PictureRef& picture : Layout::picturesIn(root)) shown.insert(picture.get());
    };
    for (const Object* root : Scene::get().roots()) {
        // The roots beside GameApp are taken as on show, so a picture that they share with the
        // menu may keep its texture.
        if (root->name != "GameApp") show(*root);
    }
    // Two steps up from the menu page is the parent of all papers. The pages named emptyRightPage
    // beneath it count as on show too.
    for (const ObjectRef paper : menu->parent()->parent()->children()) {
        for (const ObjectRef page : paper->children()) {
            if (page->name.ends_with(":emptyRightPage")) show(*page);
        }
    }
    for (const PictureRef& picture : pictures) EXPECT_TRUE(!picture->hasTexture() || shown.contains(picture.get()));
}

TEST_F(HomeTest, InputStaysOffWhileTheBookTurnsToTheThemePageAndSlidesOn) {
    play.page(PageNo::kStone);
    play.tap("stongExitLastBtn");
    // The wait ends the moment input is back. If that happened between the turn and the slide, the
    // book would still be moving and the check below would fail.
    play.waitForInput();
    EXPECT_FALSE(BookMgr::getInstance().isMoving());

    play.page(PageNo::kSetting);
    BookMgr::getInstance().toPageAnim(PageNo::kTopicSelect);
    play.waitForInput();
    EXPECT_FALSE(BookMgr::getInstance().isMoving());
}

TEST_F(HomeTest, AThemeLeadsNowhereOnceASideTabHasMovedTheBook) {
    // The page is the one that the tab leads to. The theme is tapped first, so a move that it had
    // put off would show up within the five seconds of waiting and carry the book elsewhere.
    const struct {
        const char *theme, *tab;
        int page;
    } cases[] = {{"themes/life", "icon/Life", 5}, {"themes/life", "icon/stone", 50}, {"themes/stones", "icon/Life", 5}};
    for (const auto& [theme, tab, page] : cases) {
        returnTo(PageNo::kTopicSelect);
        play.tap(theme);
        useTab(tab);
        play.wait(5);
        EXPECT_EQ(play.app().page, page) << theme << ", " << tab;
        EXPECT_FALSE(play.inGameScene());
    }
}

TEST_F(HomeTest, ASideTabActsOnlyWhileItIsOut) {
    returnTo(PageNo::kGameSelect);
    // After 3.5 s the tab has gone back in, so both taps merely bring it out and the book stays
    // where it is.
    for (int i = 0; i < 2; ++i) {
        play.tap("icon/stone");
        play.wait(3.5f);
    }
    EXPECT_EQ(play.app().page, PageNo::kGameSelect);

    // Brought out by this event, the tab is still out after 4 s, and a single tap is enough.
    EventMgr::getInstance().sendEvent(EUIEvent::SHOW_STONE_BTN);
    play.wait(4);
    play.tap("icon/stone");
    expectArrivalAt(PageNo::kStone);

    // The settings button is reached in two steps: a tap on its background brings it up, and its
    // own tap opens a window that asks for a grown-up.
    EXPECT_FALSE(play.target("settingBtn"));
    play.tap("settingBg");
    play.wait(1);
    play.tap("settingBtn");
    EXPECT_THAT(play.app().windows, ElementsAre("VerifyWnd"));
    EXPECT_TRUE(play.heard("askGrownUp"));
}

class CoverTest : public HomeTest {
protected:
    /// Starts with consent given and a server that answers everything with this.
    void startWith(HttpResponse response) {
        play.page(PageNo::kCover);
        // The response is captured by value, because the responder is called long after this
        // function has returned.
        play.engine().services().http.setResponder([response](const HttpRequest&) { return response; });
    }
};

TEST_F(CoverTest, ANewVersionIsAnnouncedBeforeTheBookOpensAndANewLetterGetsARedDot) {
    startWith({.status = 200, .body = R"({"code":200,"data":{"version":"6","notice":{"version":"2","img":""}}})"});
    play.wait(20);
    EXPECT_THAT(play.app().windows, ElementsAre("NoticeWnd"));
    EXPECT_EQ(play.app().page, PageNo::kCover);
    EXPECT_TRUE(play.heard("newVersion"));
    play.tap("btnClose");
    expectArrivalAt(PageNo::kLoading);
    EXPECT_TRUE(Object::findInScene("redTip"));
}

// A 202 reply to the download links opens the gated login as the version is announced; the book waits for both.
TEST_F(CoverTest, NoPageTurnsOrSpeaksBeneathTheLoginThatAReplyAsksFor) {
    startWith({.status = 200, .body = R"({"code":200,"data":{"version":"6","notice":{"version":"2","img":""}}})"});
    // Replaces the responder set just above. The 202 is the code within the body, while the HTTP
    // status stays 200, and it goes out for the download links alone.
    play.engine().services().http.setResponder([](const HttpRequest& request) {
        const bool links = request.url.ends_with("/projDownloadInfo");
        return HttpResponse{.status = 200,
                            .body = links ? R"({"code":202,"msg":"log in"})"
                                          : R"({"code":200,"data":{"version":"6","notice":{"version":"2"}}})"};
    });
    play.wait(20);
    ASSERT_THAT(play.app().windows, UnorderedElementsAre("NoticeWnd", "VerifyWnd"));
    // Both windows have a btnClose, so the path has to say which one is meant.
    play.tap("NoticeWnd/btnClose");
    play.sounds.clear();
    play.wait(5);
    EXPECT_THAT(play.app().windows, ElementsAre("VerifyWnd"));
    EXPECT_EQ(play.app().page, PageNo::kCover);
    EXPECT_FALSE(play.heard("BGM")) << "the book's music waits too";

    play.tap("VerifyWnd/bg/btnClose");
    expectArrivalAt(PageNo::kLoading);
}

TEST_F(CoverTest, TheBookOpensWithoutTheServerAfterAWait) {
    startWith({.status = 500});
    // Still on the cover after 11 s and gone by 12.5 s: the wait for the server ends somewhere
    // between.
    play.wait(11);
    EXPECT_EQ(play.app().page, PageNo::kCover);
    play.wait(1.5f);
    EXPECT_EQ(play.app().page, PageNo::kLoading);
    EXPECT_FALSE(Object::findInScene("redTip"));
    // The version and the notice, and the download links.
    const auto failed = StartsWith("HTTP status 500");
    // The exchange takes the expected errors out of the harness's list and leaves it empty. Their
    // order is left open.
    EXPECT_THAT(std::exchange(play.errors, {}),
                UnorderedElementsAre(
                    failed, failed, AllOf(StartsWith("post error: "), EndsWith("/projDownloadInfo\nHTTP status 500"))));
}

class LandscapeHomeTest : public HomeTest {
protected:
    LandscapeHomeTest() : HomeTest({.platform = {.size = {1600, 900}}}) {}
};

TEST_F(LandscapeHomeTest, TheFacingPageTakesNoTouches) {
    // Taps the point where the entry is drawn instead of naming a target, so the tap lands there
    // whether or not the page takes touches.
    const auto tapFirstEntry = [&] { play.tap(play.toWindow(Object::findInScene("entry0")->position())); };
    returnTo(PageNo::kTopicSelect);
    tapFirstEntry();
    play.wait(3);
    EXPECT_EQ(play.app().page, PageNo::kTopicSelect) << "before the level menu has had the focus";

    // And after, once the child has come back from it.
    openLevelMenu();
    play.waitForInput();
    play.tap("lastPageBtn");
    expectArrivalAt(PageNo::kTopicSelect);
    play.waitForInput();
    tapFirstEntry();
    play.wait(3);
    EXPECT_EQ(play.app().page, PageNo::kTopicSelect) << "after the level menu has lost the focus";

    // The same tap once the level menu has the focus.
    openLevelMenu();
    play.waitForInput();
    tapFirstEntry();
    EXPECT_TRUE(play.waitUntil([&] { return play.inGameScene(); }, 5));
}

class HomeMonkeyTest : public HomeTest, public testing::WithParamInterface<int> {};

TEST_P(HomeMonkeyTest, FindsNoFault) {
    const int page = GetParam();
    // Pages after the first settings are for a child who has finished the first run, so the tips
    // are saved before one is opened.
    if (page > PageNo::kFirstSetting) returnTo(page);
    play.page(page);
    // With some stones won, the monkey can open their stories as well.
    for (const int stone : {LifeTT, LifeFD, LifeAF, LifeSE}) DataManager::Ins().SetAddStoneName(stone);
    // The topics and the picture books have monkeys of their own.
    expectSurvivesMonkey(180, {.seed = static_cast<unsigned>(page), .avoid = {"/entry"}, .until = [this] {
                                   // The page number serves as the seed, so each run can be
                                   // repeated. The run ends once the book reaches a topic, between
                                   // the level menu and the stone page.
                                   return play.app().page > PageNo::kGameSelect && play.app().page < PageNo::kStone;
                               }});
}

INSTANTIATE_TEST_SUITE_P(FromPage, HomeMonkeyTest, testing::Values(2, 4, 5, 50, 51));

}  // namespace
}  // namespace lumo
