/*
 * Plays the digestion topic through taps and drags: organ cards, organ puzzle, habits and day
 * plan. DigestionWalk supplies the steps, and the tests judge them by sounds, tap targets, the
 * list's position and the saved progress. Several steps clear the recorded sounds before they act,
 * so a check after them hears that step alone. Bodies and days are played in order, which is why
 * tests of a later one first complete those before it.
 */
#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"
#include "support/TopicTest.h"
#include "topics/fyf/DigestionWalk.h"

namespace lumo {
namespace {

class DigestionTest : public TopicTestOf<DigestionWalk> {
protected:
    // The content object is what moves when the list scrolls, so its localPosition tells how far
    // the list has gone. The lookups are unchecked: the scene must exist and hold a "Scroll View"
    // with a ScrollRect.
    static ObjectRef list(int scene) {
        return Object::findInScene(sceneName(scene))->findDeep("Scroll View")->component<ScrollRect>()->content;
    }
};

// Adds nothing to its base, but gives the day plan tests a suite name of their own to be run by.
class DayPlanTest : public DigestionTest {};

TEST_F(DigestionTest, PlaysFromTheLoadingPageThroughTheOrganPuzzle) {
    play.page(kLoading);
    playToTheEndOfTheOrganPuzzle();

    replay();
    play.waitForInput();
    // The guide was finished in the first round, so the replay must start without the hand.
    EXPECT_FALSE(play.hand());
    EXPECT_TRUE(option(1, 3).drag) << "every organ is back in its list";
    completeBody(1);
}

TEST_F(DigestionTest, AMoveAlongTheListScrollsItAndAMoveAcrossItLiftsAnOrganNeverBoth) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_FYF03);
    play.page(kOrganQuiz);
    const Vec2 start = list(1)->localPosition;
    const Vec2 from = option(1, 2).at;

    // Ten pixels decide nothing; the first move beyond them decides for the whole drag.
    play.down(from);
    play.move(from + Vec2(-10, 0));
    // This point is about 11.7 pixels from the start, yet neither coordinate exceeds ten, so
    // nothing may be lifted although the move is more across than along.
    play.move(from + Vec2(-6, -10));
    EXPECT_FALSE(play.heard("拖动"));
    // Now 60 along stands against 12 across, so the drag belongs to the list. The long move across
    // that follows must not change that.
    play.move(from + Vec2(-60, -12));
    play.move(from + Vec2(-60, -300));
    play.up();
    play.wait(1);
    EXPECT_FALSE(play.heard("拖动")) << "a drag along the list lifts nothing";
    EXPECT_LT(list(1)->localPosition.x, start.x - 20);

    // A drag that turns across the list after setting out along it lifts the organ, and the list stays put.
    const Vec2 moved = list(1)->localPosition;
    // Read only now, because the options have moved with the list.
    const Vec2 at = option(1, 3).at;
    play.down(at);
    play.move(at + Vec2(8.5f, 0));
    play.move(at + Vec2(10, 0));
    EXPECT_NE(list(1)->localPosition, moved) << "the list has begun to follow";
    play.move(at + Vec2(10, -40));
    play.move(at + Vec2(10, -200));
    EXPECT_TRUE(play.heard("拖动"));
    // The list had already followed the first few pixels, so lifting the organ has to put it back
    // exactly where this drag found it.
    EXPECT_EQ(list(1)->localPosition, moved);
    // A wide move along the list with the organ in hand, which would show up in the last check if
    // the list still followed.
    play.move(at + Vec2(-300, -200));
    play.up();
    play.wait(1);
    EXPECT_EQ(list(1)->localPosition, moved);
}

TEST_F(DigestionTest, OnlyItsOwnPlaceTakesAnOrganAndOkNamesWhatIsStillMissing) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_FYF03);
    play.page(kOrganQuiz);
    completeBody(1);
    completeBody(2);
    completeBody(3);

    // The fourth body lacks the mouth, the stomach and the large intestine.
    scrollToEnd(4);
    // The list has just been slid to its far end, where organ 5 can be reached.
    fix(4, 5);
    carry(4, 1, place(4, 3));
    // Its own place, but 30 pixels off: the right place alone is not enough, the organ must also
    // be let go close to it.
    carry(4, 1, place(4, 1) + Vec2(0, 30));
    EXPECT_TRUE(option(4, 1).drag) << "dropped beside its place, the mouth flew back";
    fix(4, 1);
    // Asks for the target directly, because option() would wait for something that must no longer
    // be there.
    EXPECT_FALSE(play.target(sceneName(4) + "/Scroll View/viewport/content/option1/dragArea"));
    EXPECT_FALSE(pressOk(4));
    EXPECT_TRUE(play.heard("noStomach")) << "food stops where the stomach should be";
    EXPECT_FALSE(play.heard("noMouth"));
    fix(4, 3);
    EXPECT_TRUE(pressOk(4));
}

TEST_F(DigestionTest, EveryBehaviourIsExplainedBeforeThePageGoesOn) {
    play.page(kHabits);
    waitForHand();
    EXPECT_TRUE(play.heard("影响消化系统的行为"));
    // Until the guided picture is tapped, the other behaviours take no tap.
    EXPECT_FALSE(play.target("scene2/content/btnContentArea"));
    followHandTo("scene1/content/btnContentArea");
    play.waitForInput();
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF04));
    EXPECT_TRUE(play.heard("chewWhy")) << "the explanation over the whole page";
    EXPECT_TRUE(play.heard("chewRule"));

    explain(2, "btnTagArea");
    EXPECT_TRUE(play.heard("runWhy")) << "a tag tapped first acts as a tap on the picture";
    // The same tag again, with the sounds cleared by explain(), so the missing "runWhy" below
    // speaks for this second tap only.
    explain(2, "btnTagArea");
    EXPECT_TRUE(play.heard("runName"));
    EXPECT_FALSE(play.heard("runWhy")) << "an explained tag only names its behaviour";

    for (const int scene : {3, 4}) explain(scene);
    // Four of the five behaviours are explained, the first by the guide and the second by its tag,
    // so the page must still wait.
    EXPECT_EQ(play.app().page, kHabits);
    explain(5);
    waitForPage(kDayPlan);
    EXPECT_TRUE(play.heard("耶咦"));
    EXPECT_TRUE(play.heard("washRule")) << "the cheer follows the last explanation";
}

TEST_F(DigestionTest, TheChoicesLeadToEachGame) {
    play.page(kChoose);
    play.tap("imgG2");
    waitForPage(kHabits);
}

TEST_F(DigestionTest, TheCardPageNamesEveryOrganBeforeItGoesOn) {
    play.page(kOrgans);
    waitForHand();
    EXPECT_TRUE(play.heard("我们的消化系统"));
    EXPECT_FALSE(play.target("card2"));
    followHandTo("card1");
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF02));

    // Card 5 is tapped twice and must count once. With the guided card that makes five taps but
    // only four different cards, and card 3 is still unseen.
    for (const int card : {5, 5, 2, 4}) tapCard(card);
    play.waitForInput();
    EXPECT_EQ(play.app().page, kOrgans);

    tapCard(3);
    waitForPage(kOrganQuiz);
    EXPECT_TRUE(play.heard("耶咦"));
}

TEST_F(DayPlanTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();

    // After a restart the stone and the finished topic must come from what was saved, not from the
    // session that earned them.
    play.restart();
    play.page(PageNo::kStone);
    EXPECT_TRUE(saved().HasStone(LifeFYF));
    EXPECT_TRUE(saved().IsTopicGameOver(LifeFYF));
}

TEST_F(DayPlanTest, TheGuideSetsTheFirstLunchAndEveryDayLeadsToTheStone) {
    // The stone needs both games, so the organ puzzle is marked as finished instead of being
    // played here.
    saved().AddTopicLevelOver(LifeFYF, kFirstQuiz);
    play.page(kDayPlan);
    // Three taps on the lunch row match the first day's entry {0, 3, 0} in kRightDays.
    for (int step = 1; step <= 3; ++step) followHandTo(row(1, 2) + "/btnChange");
    followHandTo(sceneName(1) + "/btnOk");
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("day1Right"); }));
    play.waitForInput();
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF05));

    // A lunch at ten o'clock, too early: the day stops there, and the row must be set again.
    change(2, 2, 1);
    EXPECT_TRUE(play.heard("上午十点吃午餐"));
    play.sounds.clear();
    // Pressed directly instead of through liveDay(), which returns only after the day has played
    // out, too late to see that the way out is closed.
    press(sceneName(2) + "/btnOk");
    EXPECT_FALSE(play.target("splitBtn/btnBase")) << "the day is not to be left while it plays out";
    EXPECT_TRUE(play.waitUntil([&] { return play.inputOn() && play.target(sceneName(2) + "/btnOk"); }));
    EXPECT_TRUE(play.heard("earlyLunchWrong"));
    EXPECT_FALSE(play.heard("dinnerEat")) << "the day ends at the plan that went wrong";
    EXPECT_TRUE(play.target("splitBtn/btnBase"));
    play.sounds.clear();
    press(sceneName(2) + "/btnOk");
    EXPECT_TRUE(play.heard("问号闪烁")) << "the lunch row is unset again";

    // Day 2 needs two taps on lunch, counted from an unset row. Had the failed try kept its one
    // tap, these two would make three, which is the late lunch.
    for (int day = 2; day <= 5; ++day) planRightDay(day);
    waitForQuizEnd();
    EXPECT_TRUE(play.heard("新石头"));
    EXPECT_TRUE(saved().HasStone(LifeFYF));
    goOn();
    EXPECT_EQ(play.app().page, kNextTopic);
}

TEST_F(DayPlanTest, ADayIsJudgedByItsMustRowsAndByHowManyRowsAreRight) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_FYF05);
    play.page(kDayPlan);
    for (int day = 1; day <= 3; ++day) planRightDay(day);

    // The fourth day needs football after a rest, and one more row right: only football is not enough.
    change(4, 1, 1);
    change(4, 2, 1);
    change(4, 3, 2);
    change(4, 4, 1);
    // The right taps are {2, 2, 2, 2} and the day was given {1, 1, 2, 1}, so only the third row,
    // the football, is right.
    EXPECT_FALSE(liveDay(4));
    EXPECT_TRUE(play.heard("constipatedWrong"));
    EXPECT_FALSE(play.heard("highFibreEat"));

    // The wrong rows are unset again, the football keeps its time.
    change(4, 1, 2);
    // One tap leaves this row wrong again, and the fourth row likewise. The third is not touched,
    // since more taps would move it off its right time. Rows 1 and 3 are then right, which is
    // enough to win.
    change(4, 2, 1);
    change(4, 4, 1);
    EXPECT_TRUE(liveDay(4)) << "football after a rest and a breakfast rich in fibre";
    EXPECT_TRUE(play.heard("lowFibreEat")) << "a won day shows the wrong meals too";
}

TEST_F(DayPlanTest, ALateLunchShowsTheHungryChildBeforeWhatWentWrong) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_FYF05);
    play.page(kDayPlan);
    planRightDay(1);
    change(2, 2, 3);
    EXPECT_FALSE(liveDay(2));
    EXPECT_TRUE(play.heard("hungryWait"));
    EXPECT_TRUE(play.heard("lateLunchWrong"));
    // The failed row starts again from unset, so the two taps of kRightDays are right without
    // allowing for the three before.
    change(2, 2, 2);
    EXPECT_TRUE(liveDay(2));
}

class DigestionMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(DigestionMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

// Both ranges leave out their end: pages 32 to 37 with seeds 1 to 3 make 18 runs. The pages must
// stay numbered without gaps between kLoading and kNextTopic for this to hold.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, DigestionMonkeyTest,
                         testing::Combine(testing::Range(DigestionWalk::kLoading, DigestionWalk::kNextTopic),
                                          testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
