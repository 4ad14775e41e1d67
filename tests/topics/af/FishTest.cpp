/*
 * Plays the fish topic through the harness and judges it by what a child would notice: the page,
 * the sounds, what can be tapped and whether input is on, along with the saved progress. Each test
 * opens its page directly. Those that do not want the first-visit guide set its tips event before
 * the page opens. Monkey runs over the topic's pages close the file.
 */
#include "core/sound/AAudioMgr.h"
#include "support/TopicTest.h"
#include "topics/af/FishWalk.h"

namespace lumo {
namespace {

constexpr char kWaterLoop[] = "audio/game/AF/G1I/鱼课程1、通用水中环境";
constexpr char kIconSound[] = "叶子图标发亮";

class FishTest : public TopicTestOf<FishWalk> {
protected:
    static bool waterIsHeard() { return AAudioMgr::getInstance().isPlaying(kWaterLoop); }
    /// Which time the title's badge has called out: "info", "quiz", or both.
    std::string badgeSaid() const {
        // The two parts are joined, so a comparison with "info" or "quiz" alone also proves that
        // the other cue was not heard.
        return std::string(play.heard("Public/InfoTimeVoice") ? "info" : "") +
               (play.heard("Public/QuizTimeVoice") ? "quiz" : "");
    }
};

TEST_F(FishTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();

    // Stone and finished topic are checked after a restart, so progress held only by the running
    // page would not pass.
    play.restart();
    play.page(PageNo::kStone);
    EXPECT_TRUE(saved().HasStone(LifeAF));
    EXPECT_TRUE(saved().IsTopicGameOver(LifeAF));
}

TEST_F(FishTest, TheCardPageEndsOnlyWhenEveryCardHasBeenSeen) {
    play.page(kFeatures);
    waitForHand();
    EXPECT_TRUE(play.heard("鱼儿的特征"));
    EXPECT_EQ(badgeSaid(), "info");
    EXPECT_TRUE(waterIsHeard());
    EXPECT_FALSE(play.target("card2"));
    followHandTo("card1");
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_AF02));

    // With the guide's tap on card 1 this makes five taps on three different cards. A page that
    // counted taps instead of cards would leave here.
    for (const int card : {4, 4, 1, 2}) tapCard(card);
    play.waitForInput();
    EXPECT_EQ(play.app().page, kFeatures);

    tapCard(3);
    waitForPage(kFeatureQuiz);
    EXPECT_TRUE(play.heard("耶咦"));
    EXPECT_FALSE(waterIsHeard());
}

TEST_F(FishTest, TheFeatureQuizStaysOnAWrongAnswerAndCanBeReplayed) {
    play.page(kFeatureQuiz);
    waitForHand();
    EXPECT_EQ(badgeSaid(), "quiz");
    followOptionGuide(1);
    // The guide has solved scene 1. Scenes 2 to 5 each get the wrong option first, 3 minus the
    // right one: scene 2 is answered with 1, then 2.
    solveOptions(kFeatureAnswers, 2, true);
    EXPECT_TRUE(saved().isQGameOver(LifeAF, kFirstQuiz));
    EXPECT_FALSE(saved().isQGameOver(LifeAF, kSecondQuiz));

    replay();
    play.waitForInput();
    EXPECT_FALSE(play.hand());
    EXPECT_FALSE(answer(1, 2));
    EXPECT_TRUE(answer(1, 1));
    // The water belongs to scene 2: it starts once scene 1 is solved and ends once scene 2 is.
    EXPECT_TRUE(waterIsHeard());
    EXPECT_TRUE(answer(2, 2));
    EXPECT_FALSE(waterIsHeard());
}

TEST_F(FishTest, AnAnswerNeedsAFreshChoiceAndTakesTheLastOne) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_AF03);
    play.page(kFeatureQuiz);
    // Nothing is chosen yet, so no feedback may run; input still on after the button's bounce
    // shows that.
    press("btnAnsw");
    EXPECT_TRUE(play.inputOn());

    EXPECT_FALSE(answer(1, 2));
    // The wrong answer has used up the choice, so a second press judges nothing.
    press("btnAnsw");
    EXPECT_TRUE(play.inputOn());

    play.tap(optionOf(1, 2));
    EXPECT_TRUE(answer(1, 1));
}

TEST_F(FishTest, ABoardCountsOnceItHasBeenLiftedFarEnough) {
    play.page(kKinds);
    play.waitForTarget(board(1));
    EXPECT_FALSE(play.target(board(2)));

    // Too short a lift to count, though it is enough to mark the guide as played.
    lift(1, 0.15f);
    play.wait(1);
    EXPECT_TRUE(play.inputOn());
    EXPECT_FALSE(play.heard(kIconSound));
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_AF04));

    // Five boards light here. Board 1 still has not, so the page stays and board 1 can end it
    // below.
    for (int no = 6; no >= 2; --no) {
        lookBehind(no);
        EXPECT_TRUE(play.heard(kIconSound)) << no;
    }
    // `lookBehind` clears the sounds first, so the silence is that of this second look.
    lookBehind(2);
    EXPECT_FALSE(play.heard(kIconSound));
    EXPECT_TRUE(play.inputOn());

    lookBehind(1);
    waitForPage(kStoryQuiz);
}

// Caught high, 0.1 s into its fall, and let go where it would swing open: it falls on and counts at once, rather than
// replaying its fish for 13 s with input off.
TEST_F(FishTest, AWatchedBoardCaughtJustAsItStartsToFallFallsOnAndCounts) {
    play.page(kKinds);
    play.waitForTarget(board(1));
    lift(1, 0.7f);
    // Waits for input to go off first; otherwise the wait for its return could end before the fish
    // is even shown.
    ASSERT_TRUE(play.waitUntil([&] { return !play.inputOn(); }));
    play.waitForInput();
    play.wait(0.1f);
    const Vec2 grip = play.waitForTarget("uiLayer/card").at;
    play.down(grip);
    play.move(grip + Vec2(12, 0));
    play.up();
    // The limit of 3 is what tells the cases apart: a replay of the fish would take far longer.
    EXPECT_TRUE(play.waitUntil([&] { return play.heard(kIconSound); }, 3));
    play.wait(2);
    EXPECT_TRUE(play.inputOn());
}

TEST_F(FishTest, AWatchedBoardCaughtAsItFallsShutAndLetGoCounts) {
    play.page(kKinds);
    play.waitForTarget(board(1));
    lift(1, 0.7f);
    ASSERT_TRUE(play.waitUntil([&] { return !play.inputOn(); }));
    play.waitForInput();  // The fish has been shown; the board falls shut.
    play.wait(0.4f);
    const Vec2 grip = play.waitForTarget("uiLayer/card").at;
    play.down(grip);
    // Sideways and back, so the board is let go exactly where it was caught.
    play.move(grip + Vec2(15, 0));
    play.move(grip);
    play.up();
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("牌子合上"); }));
    EXPECT_TRUE(play.waitUntil([&] { return play.heard(kIconSound); }));

    play.sounds.clear();
    lookBehind(1);
    play.wait(1);
    EXPECT_FALSE(play.heard(kIconSound)) << "a board lights once";
}

TEST_F(FishTest, TheStoryQuizPlayedFirstLeadsBackToTheFirstGame) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_AF05);
    play.page(kStoryQuiz);
    solveOptions(kStoryAnswers, 1, true);
    EXPECT_TRUE(saved().isQGameOver(LifeAF, kSecondQuiz));
    // The stone takes both quizzes. With only the second one done, going on leads to the first
    // game instead of the next topic.
    EXPECT_FALSE(saved().HasStone(LifeAF));
    goOn();
    waitForPage(kFeatures);
}

TEST_F(FishTest, TheSplitButtonLeadsOnAndBackAndMergesWhenLeftAlone) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_AF05);
    play.page(kChoose);
    play.tap("imgG2");
    waitForPage(kKinds);

    // Opened and then left alone, the button must fold up again by itself.
    play.tap("splitBtn/btnBase");
    play.waitForTarget("splitBtn/btnLeft");
    play.wait(5.5f);
    EXPECT_FALSE(play.target("splitBtn/btnLeft"));

    leaveBy("btnRight");
    waitForPage(kStoryQuiz);
    leaveBy("btnLeft");
    waitForPage(kKinds);
    EXPECT_TRUE(play.inputOn()) << "the title is not played twice";
    leaveBy("btnLeft");
    waitForPage(kChoose);
}

class FishMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(FishMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

// `Range` leaves out its end, so this covers pages 20 to 25 with seeds 1 to 3, 18 runs in all.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, FishMonkeyTest,
                         testing::Combine(testing::Range(FishWalk::kLoading, FishWalk::kNextTopic),
                                          testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
