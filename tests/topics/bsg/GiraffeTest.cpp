/*
 * Plays the giraffe topic through the harness: the questions to Jini, the keeper's test, the view
 * inside the ruminants and the card with its sheet. The steps come from `GiraffeWalk`, whose
 * `answer` hides the one all topics share: it opens the question's window if need be and returns
 * whether the window closed on the answer. Where a tap target cannot tell enough, a test reads
 * colour and scale from the scene's objects. Most tests set the page's tips event first, so that
 * no guide gets in the way.
 */
#include "support/TopicTest.h"
#include "topics/bsg/GiraffeWalk.h"

namespace lumo {
namespace {

class GiraffeTest : public TopicTestOf<GiraffeWalk> {};

TEST_F(GiraffeTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();

    play.restart();
    play.page(PageNo::kStone);
    EXPECT_TRUE(saved().HasStone(LifeBSG));
}

TEST_F(GiraffeTest, EveryQuestionMustBeAskedAndAnAnswerDoesNotCount) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG02);
    play.page(kMeetJini);
    play.waitForInput();
    EXPECT_FALSE(play.target(bubble(1, 1))) << "no scene before a tab is chosen";

    play.tap("intro/card5/clickArea");
    play.waitForInput();
    play.tap(tab(2));
    ask(2, 1);
    // The skin tabs can be tapped only some time after the question, so the test waits for the
    // fourth one.
    EXPECT_TRUE(play.waitUntil([&] { return play.target("skinTabBar/tab4/clickArea").has_value(); }));
    play.tap("skinTabBar/tab4/clickArea");
    play.waitForInput();
    ask(2, 1);  // the answer bubble: it explains again, and counts for nothing
    askAll(3);
    play.tap(tab(1));
    ask(1, 1);
    ask(1, 2);
    // Bubbles have been tapped eight times by now, but that makes only seven of the eight
    // questions, since bubble 1 of scene 2 was tapped twice. A page that counted taps would have
    // moved on.
    play.wait(3);
    EXPECT_EQ(play.app().page, kMeetJini) << "scene 2 still has a question";

    play.tap(tab(2));
    ask(2, 2);
    waitForPage(kKeeperTest);
}

TEST_F(GiraffeTest, AKeeperAnswerNeedsAFreshChoiceAndACloseJudgesNothing) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG03);
    play.page(kKeeperTest);
    play.tap(card(5));
    play.waitForInput();
    press(wnd(5) + "panel/btnOk");
    EXPECT_TRUE(play.inputOn());
    EXPECT_TRUE(windowOpen(5)) << "no choice, no answer";

    // Option 1 is the right answer to question 5, so if closing judged the choice, the cue for a
    // right answer would be heard.
    play.tap(option(5, 1));
    play.waitForInput();
    play.sounds.clear();
    press(wnd(5) + "btnClose");
    play.waitForInput();
    EXPECT_FALSE(windowOpen(5));
    EXPECT_FALSE(play.heard("bsg.warmRight"));

    play.tap(card(5));
    play.waitForInput();
    play.sounds.clear();
    // OK is pressed without choosing again; the window can close as answered only if the choice
    // outlived the close.
    press(wnd(5) + "panel/btnOk");
    EXPECT_TRUE(play.heard("长颈鹿热天气")) << "the chosen tab is still chosen";
    play.waitForInput();
    EXPECT_FALSE(windowOpen(5));
}

// The ring, not only the growth, shows which tab is chosen, and it goes with the choice that a wrong answer clears.
TEST_F(GiraffeTest, TheRingShowsTheChoiceThatOkWillJudge) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG03);
    play.page(kKeeperTest);
    play.tap(card(2));
    play.waitForInput();
    // Targets tell where a tap lands, not how a thing looks, so the ring's alpha and the picture's
    // scale are read from the page's own objects.
    const ObjectRef page = Object::findInScene("GameApp")->findDeep("A:BSGG1Q");
    ASSERT_TRUE(page);
    const std::string tabs = "page/uiLayer/alertWnds/wnd2/content/panel/tabBar/";
    const ObjectRef meat = page->find(tabs + "tab1/chosen");
    const ObjectRef leaves = page->find(tabs + "tab2/chosen");
    const ObjectRef meatImg = page->find(tabs + "tab1/img");
    ASSERT_TRUE(meat && leaves && meatImg);
    EXPECT_FLOAT_EQ(meat->color.a, 0);

    // Tab 2 first and then tab 1: the ring has to move, and the choice left for OK is the wrong
    // one, since question 2 wants option 2.
    play.tap(option(2, 2));
    play.waitForInput();
    play.tap(option(2, 1));
    play.waitForInput();
    // Gives the ring time to reach its final alpha before it is compared.
    play.wait(0.3f);
    EXPECT_FLOAT_EQ(meat->color.a, 1);
    EXPECT_FLOAT_EQ(leaves->color.a, 0) << "only one tab is chosen";

    press(wnd(2) + "panel/btnOk");
    play.waitForInput();
    play.wait(1);
    EXPECT_FLOAT_EQ(meat->color.a, 0) << "the wrong answer cleared the choice";
    EXPECT_FLOAT_EQ(meatImg->localScale.x, 1);

    play.tap(option(2, 1));
    play.waitForInput();
    play.wait(0.3f);
    EXPECT_FLOAT_EQ(meat->color.a, 1) << "chosen again, though it keeps its focus and does not grow";
    EXPECT_FLOAT_EQ(meatImg->localScale.x, 1);
}

// A popup that is closing lies under a shield, so a tap that follows the close at once reaches nothing in it.
TEST_F(GiraffeTest, AClosingPopupTakesNoTaps) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG03);
    play.page(kKeeperTest);
    play.tap(card(1));
    play.waitForInput();
    // The place is noted while the window is open, because the tab stops being a target as soon as
    // the window starts to close.
    const Vec2 tabAt = play.waitForTarget(option(1, 2)).at;
    play.tap(wnd(1) + "btnClose");
    ASSERT_TRUE(play.waitUntil([&] { return !play.target(option(1, 2)); }));
    // Ten taps, so that they are spread over the closing and not all spent on its first moment.
    for (int i = 0; i < 10; ++i) play.tap(tabAt);
    play.waitForInput();
    EXPECT_FALSE(windowOpen(1));
    play.tap(card(1));
    play.waitForInput();
    // Tab 2 is wrong for question 1, and a wrong answer would leave the window open as well. It
    // takes the input check below to show that nothing was judged.
    press(wnd(1) + "panel/btnOk");
    EXPECT_TRUE(windowOpen(1)) << "no tab was chosen while the window closed";
    EXPECT_TRUE(play.inputOn());
}

TEST_F(GiraffeTest, OnlyTheViewInSightCanBeTouched) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG04);
    play.page(kInside);
    play.tap(tab(1));
    play.waitForInput();
    EXPECT_TRUE(play.target(feed(1)));
    EXPECT_FALSE(play.target(inside(1))) << "the outside still covers it";

    slide(1, true);
    EXPECT_TRUE(play.target(inside(1)));
    EXPECT_FALSE(play.target(feed(1))) << "it has been wiped away";
    EXPECT_FALSE(play.target(wait(1)));

    // Scene 1 is looked into before feeding, after feeding and then left to wait, and each state
    // has its own cue. The feeding and waiting areas are on the outside view, so it must be drawn
    // back before either is tapped.
    play.tap(inside(1));
    play.waitForInput();
    EXPECT_TRUE(play.heard("bsg.emptyInside"));
    slide(1, false);
    play.tap(feed(1));
    play.waitForInput();
    slide(1, true);
    play.tap(inside(1));
    play.waitForInput();
    EXPECT_TRUE(play.heard("bsg.cudUp"));
    slide(1, false);
    play.tap(wait(1));
    play.waitForInput();
    EXPECT_TRUE(play.heard("bsg.emptyDone"));

    // Scene 1 is done; the page ends only after the other two have been fed and looked into.
    lookInside(2);
    lookInside(3);
    waitForPage(kRuminantCard);
}

TEST_F(GiraffeTest, TheSheetShakesOffWrongAndMissingMarksAndReplayClearsAll) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG05);
    play.page(kRuminantCard);
    play.tap(card(1));
    play.waitForInput();
    // Row 1 is right, row 2 is wrong and rows 3 to 8 stay empty, so one check meets both kinds of
    // mistake.
    answerRow(1, 2);
    answerRow(2, 2);  // a horse does not chew the cud
    EXPECT_FALSE(checkSheet());
    play.wait(1);
    // Starts at row 2 on purpose: the sheet can be right only if the mark in row 1 survived the
    // failed check.
    for (int q = 2; q <= 8; ++q) answerRow(q, kRuminants[q - 1]);
    EXPECT_TRUE(checkSheet()) << "the first mark stayed";

    EXPECT_FALSE(answer(2, 1));
    EXPECT_TRUE(answer(2, 2));
    EXPECT_TRUE(answer(3, 1));
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeBSG, kSecondQuiz));
    replay();

    // Window 3 was the last one answered, with tab 1, so that tab's picture is the one that could
    // still be enlarged.
    play.tap(card(3));
    play.waitForInput();
    const ObjectRef page = Object::findInScene("GameApp")->findDeep("A:BSGG2Q");
    ASSERT_TRUE(page);
    const ObjectRef img = page->find("page/uiLayer/alertWnds/wnd3/content/panel/tabBar/tab1/img");
    ASSERT_TRUE(img);
    EXPECT_FLOAT_EQ(img->localScale.x, 1) << "a replay must not show the last answer";
    press(wnd(3) + "panel/btnOk");
    EXPECT_TRUE(windowOpen(3));
    press(wnd(3) + "btnClose");

    play.tap(card(1));
    play.waitForInput();
    // An empty sheet is judged and found wrong, whereas the tab windows ignore OK without a
    // choice.
    EXPECT_FALSE(checkSheet()) << "every mark was cleared";
}

TEST_F(GiraffeTest, TheCardPlayedFirstLeadsBackToTheFirstGame) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_BSG05);
    play.page(kRuminantCard);
    play.tap(card(1));
    play.waitForInput();
    for (int q = 1; q <= 8; ++q) answerRow(q, kRuminants[q - 1]);
    EXPECT_TRUE(checkSheet());
    EXPECT_TRUE(answer(2, 2));
    EXPECT_TRUE(answer(3, 1));
    waitForQuizEnd();
    // The first game has not been played, so there is no stone, and going on leads to its first
    // page.
    EXPECT_FALSE(saved().HasStone(LifeBSG));
    goOn();
    waitForPage(kMeetJini);
}

class GiraffeMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(GiraffeMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

// `Range` leaves out its end: pages 26 to 31 with seeds 1 and 2, 12 runs.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, GiraffeMonkeyTest,
                         testing::Combine(testing::Range(GiraffeWalk::kLoading, GiraffeWalk::kNextTopic),
                                          testing::Range(1u, 3u)));

}  // namespace
}  // namespace lumo
