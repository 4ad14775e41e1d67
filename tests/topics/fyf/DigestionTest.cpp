#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"
#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 32;
constexpr int kChoose = 33;
constexpr int kOrgans = 34;
constexpr int kOrganQuiz = 35;
constexpr int kHabits = 36;
constexpr int kDayPlan = 37;
constexpr int kNextTopic = 38;

// The organs that each body of the puzzle lacks.
const std::vector<std::vector<int>> kMissing{{3}, {1}, {2, 4}, {1, 3, 5}, {3, 4, 5}};

class DigestionTest : public TopicTest {
protected:
    static std::string sceneName(int scene) { return "scene" + std::to_string(scene); }

    Target option(int scene, int organ) {
        return play.waitForTarget(sceneName(scene) + "/Scroll View/viewport/content/option" + std::to_string(organ) +
                                  "/dragArea");
    }

    Vec2 place(int scene, int no) const {
        return play.toWindow(
            Object::findInScene(sceneName(scene))->findDeep("compNo" + std::to_string(no))->position());
    }

    static ObjectRef list(int scene) {
        return Object::findInScene(sceneName(scene))->findDeep("Scroll View")->component<ScrollRect>()->content;
    }

    /// Lifts an organ out of the list by a move across it, and lets go of it at `to`.
    void carry(int scene, int organ, Vec2 to) {
        const Vec2 from = option(scene, organ).at;
        play.down(from);
        for (int step = 1; step <= 4; ++step) play.move(from - Vec2(0, 12 * step));
        const Vec2 lifted = from - Vec2(0, 48);
        for (int step = 1; step <= 10; ++step) play.move(glm::mix(lifted, to, step / 10.f));
        play.up();
        play.waitForInput();
    }

    /// Slides the list to its far end, where the last organs are.
    void scrollToEnd(int scene) {
        const Vec2 from = option(scene, 2).at;
        play.drag(from, from - Vec2(300, 0));
        play.wait(1);
    }

    void fix(int scene, int organ) { carry(scene, organ, place(scene, organ)); }

    /// OK, and until the body has said what it has to say. Returns whether it was judged complete.
    bool pressOk(int scene) {
        play.sounds.clear();
        press(sceneName(scene) + "/btnOk");
        play.waitForInput();
        return play.heard("wholeWay");
    }

    void completeBody(int scene) {
        SCOPED_TRACE(sceneName(scene));
        for (const int organ : kMissing.at(scene - 1)) {
            if (organ == 5) scrollToEnd(scene);
            fix(scene, organ);
        }
        EXPECT_TRUE(pressOk(scene));
    }
};

/// Taps a behaviour's picture, or its tag, and waits until it has been explained over the whole page.
void explain(Harness& play, int scene, std::string_view area = "btnContentArea") {
    play.sounds.clear();
    play.tap("scene" + std::to_string(scene) + "/content/" + std::string(area));
    play.waitForInput();
}

/// For each day, the taps on each row's change button that set it right; the first tap only lifts the covers.
const std::vector<std::vector<int>> kRightDays{{0, 3, 0}, {0, 2, 0}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 2, 1, 2}};

class DayPlanTest : public DigestionTest {
protected:
    static std::string row(int day, int plan) { return sceneName(day) + "/plan" + std::to_string(plan); }

    void change(int day, int plan, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            play.waitForInput();
            press(row(day, plan) + "/btnChange");
        }
    }

    /// OK, and until the day has played out. Returns whether it was won.
    bool liveDay(int day) {
        play.sounds.clear();
        press(sceneName(day) + "/btnOk");
        EXPECT_TRUE(play.waitUntil([&] {
            return play.heard("day" + std::to_string(day) + "Right") ||
                   (play.inputOn() && play.target(sceneName(day) + "/btnOk"));
        }));
        play.waitForInput();
        return play.heard("day" + std::to_string(day) + "Right");
    }

    void planRightDay(int day) {
        SCOPED_TRACE(sceneName(day));
        const std::vector<int>& taps = kRightDays.at(day - 1);
        for (int plan = 1; plan <= std::ssize(taps); ++plan) change(day, plan, taps[plan - 1]);
        EXPECT_TRUE(liveDay(day));
    }
};

TEST_F(DigestionTest, PlaysFromTheLoadingPageThroughTheOrganPuzzle) {
    play.page(kLoading);
    waitForPage(kChoose);
    play.tap("imgG1");
    waitForPage(kOrgans);
    for (int card = 1; card <= 5; ++card) tapCard(card);

    waitForPage(kOrganQuiz);
    const Vec2 hand = waitForHand();
    EXPECT_TRUE(option(1, 3).box.contains(hand)) << "the guide lifts the stomach";
    fix(1, 3);
    followHandTo(sceneName(1) + "/btnOk");
    play.waitForInput();
    EXPECT_TRUE(play.heard("wholeWay"));
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF03));

    carry(2, 3, place(2, 1));
    EXPECT_TRUE(play.heard("AnswerError")) << "the stomach does not go where the mouth belongs";
    for (int scene = 2; scene <= 5; ++scene) {
        if (scene == 3) {
            EXPECT_FALSE(pressOk(scene)) << "OK before the body is complete";
        }
        completeBody(scene);
    }
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeFYF, kFirstQuiz));
    EXPECT_FALSE(saved().HasStone(LifeFYF));

    replay();
    play.waitForInput();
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
    play.move(from + Vec2(-6, -10));
    EXPECT_FALSE(play.heard("拖动"));
    play.move(from + Vec2(-60, -12));
    play.move(from + Vec2(-60, -300));
    play.up();
    play.wait(1);
    EXPECT_FALSE(play.heard("拖动")) << "a drag along the list lifts nothing";
    EXPECT_LT(list(1)->localPosition.x, start.x - 20);

    // A drag that turns across the list after setting out along it lifts the organ, and the list stays put.
    const Vec2 moved = list(1)->localPosition;
    const Vec2 at = option(1, 3).at;
    play.down(at);
    play.move(at + Vec2(8.5f, 0));
    play.move(at + Vec2(10, 0));
    EXPECT_NE(list(1)->localPosition, moved) << "the list has begun to follow";
    play.move(at + Vec2(10, -40));
    play.move(at + Vec2(10, -200));
    EXPECT_TRUE(play.heard("拖动"));
    EXPECT_EQ(list(1)->localPosition, moved);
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
    fix(4, 5);
    carry(4, 1, place(4, 3));
    carry(4, 1, place(4, 1) + Vec2(0, 30));
    EXPECT_TRUE(option(4, 1).drag) << "dropped beside its place, the mouth flew back";
    fix(4, 1);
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
    EXPECT_FALSE(play.target("scene2/content/btnContentArea"));
    followHandTo("scene1/content/btnContentArea");
    play.waitForInput();
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF04));
    EXPECT_TRUE(play.heard("chewWhy")) << "the explanation over the whole page";
    EXPECT_TRUE(play.heard("chewRule"));

    explain(play, 2, "btnTagArea");
    EXPECT_TRUE(play.heard("runWhy")) << "a tag tapped first acts as a tap on the picture";
    explain(play, 2, "btnTagArea");
    EXPECT_TRUE(play.heard("runName"));
    EXPECT_FALSE(play.heard("runWhy")) << "an explained tag only names its behaviour";

    for (const int scene : {3, 4}) explain(play, scene);
    EXPECT_EQ(play.app().page, kHabits);
    explain(play, 5);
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

    for (const int card : {5, 5, 2, 4}) tapCard(card);
    play.waitForInput();
    EXPECT_EQ(play.app().page, kOrgans);

    tapCard(3);
    waitForPage(kOrganQuiz);
    EXPECT_TRUE(play.heard("耶咦"));
}

TEST_F(DayPlanTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    waitForPage(kChoose);
    play.tap("imgG1");
    waitForPage(kOrgans);
    for (int card = 1; card <= 5; ++card) tapCard(card);

    waitForPage(kOrganQuiz);
    waitForHand();
    fix(1, 3);
    followHandTo(sceneName(1) + "/btnOk");
    play.waitForInput();
    for (int scene = 2; scene <= 5; ++scene) completeBody(scene);
    waitForQuizEnd();
    goOn();

    waitForPage(kHabits);
    followHandTo("scene1/content/btnContentArea");
    for (int scene = 2; scene <= 5; ++scene) explain(play, scene);

    waitForPage(kDayPlan);
    for (int step = 1; step <= 3; ++step) followHandTo(row(1, 2) + "/btnChange");
    followHandTo(sceneName(1) + "/btnOk");
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("day1Right"); }));
    play.waitForInput();
    for (int day = 2; day <= 5; ++day) planRightDay(day);
    waitForQuizEnd();
    EXPECT_TRUE(play.heard("新石头"));
    goOn();
    EXPECT_EQ(play.app().page, kNextTopic);

    play.restart();
    play.page(PageNo::kStone);
    EXPECT_TRUE(saved().HasStone(LifeFYF));
    EXPECT_TRUE(saved().IsTopicGameOver(LifeFYF));
}

TEST_F(DayPlanTest, TheGuideSetsTheFirstLunchAndEveryDayLeadsToTheStone) {
    saved().AddTopicLevelOver(LifeFYF, kFirstQuiz);
    play.page(kDayPlan);
    for (int step = 1; step <= 3; ++step) followHandTo(row(1, 2) + "/btnChange");
    followHandTo(sceneName(1) + "/btnOk");
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("day1Right"); }));
    play.waitForInput();
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF05));

    // A lunch at ten o'clock, too early: the day stops there, and the row must be set again.
    change(2, 2, 1);
    EXPECT_TRUE(play.heard("上午十点吃午餐"));
    play.sounds.clear();
    press(sceneName(2) + "/btnOk");
    EXPECT_FALSE(play.target("splitBtn/btnBase")) << "the day is not to be left while it plays out";
    EXPECT_TRUE(play.waitUntil([&] { return play.inputOn() && play.target(sceneName(2) + "/btnOk"); }));
    EXPECT_TRUE(play.heard("earlyLunchWrong"));
    EXPECT_FALSE(play.heard("dinnerEat")) << "the day ends at the plan that went wrong";
    EXPECT_TRUE(play.target("splitBtn/btnBase"));
    play.sounds.clear();
    press(sceneName(2) + "/btnOk");
    EXPECT_TRUE(play.heard("问号闪烁")) << "the lunch row is unset again";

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
    EXPECT_FALSE(liveDay(4));
    EXPECT_TRUE(play.heard("constipatedWrong"));
    EXPECT_FALSE(play.heard("highFibreEat"));

    // The wrong rows are unset again, the football keeps its time.
    change(4, 1, 2);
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
    change(2, 2, 2);
    EXPECT_TRUE(liveDay(2));
}

class DigestionMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(DigestionMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

INSTANTIATE_TEST_SUITE_P(PageAndSeed, DigestionMonkeyTest,
                         testing::Combine(testing::Range(kLoading, kNextTopic), testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
