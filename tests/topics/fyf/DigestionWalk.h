#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "support/TopicSteps.h"

namespace lumo {

/// The digestion topic played by a child: its pages, its answers and its way through, from the loading page to the
/// next topic's.
class DigestionWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 32;
    static constexpr int kChoose = 33;
    static constexpr int kOrgans = 34;
    static constexpr int kOrganQuiz = 35;
    static constexpr int kHabits = 36;
    static constexpr int kDayPlan = 37;
    static constexpr int kNextTopic = 38;

    // The organs that each body of the puzzle lacks.
    static inline const std::vector<std::vector<int>> kMissing{{3}, {1}, {2, 4}, {1, 3, 5}, {3, 4, 5}};

    /// For each day, the taps on each row's change button that set it right; the first tap only lifts the covers.
    static inline const std::vector<std::vector<int>> kRightDays{
        {0, 3, 0}, {0, 2, 0}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 2, 1, 2}};

    /// Both games from the loading page, each with its first-visit guide, to the stone.
    void playThrough() {
        playToTheEndOfTheOrganPuzzle();
        goOn();

        waitForPage(kHabits);
        followHandTo("scene1/content/btnContentArea");
        for (int scene = 2; scene <= 5; ++scene) explain(scene);

        waitForPage(kDayPlan);
        for (int step = 1; step <= 3; ++step) followHandTo(row(1, 2) + "/btnChange");
        followHandTo(sceneName(1) + "/btnOk");
        EXPECT_TRUE(play.waitUntil([&] { return play.heard("day1Right"); }));
        play.waitForInput();
        for (int day = 2; day <= 5; ++day) planRightDay(day);
        waitForQuizEnd();
        EXPECT_TRUE(play.heard("新石头"));
        goOn();
        waitForPage(kNextTopic);
    }

    /// From the loading page through the organ cards and, with its guide, a wrong drop and an early OK on the way,
    /// the organ puzzle, to the window at its end.
    void playToTheEndOfTheOrganPuzzle() {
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
    }

    // The organ puzzle.

    static std::string sceneName(int scene) { return "scene" + std::to_string(scene); }

    Target option(int scene, int organ) {
        return play.waitForTarget(sceneName(scene) + "/Scroll View/viewport/content/option" + std::to_string(organ) +
                                  "/dragArea");
    }

    Vec2 place(int scene, int no) const {
        return play.toWindow(
            Object::findInScene(sceneName(scene))->findDeep("compNo" + std::to_string(no))->position());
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

    // The habits.

    /// Taps a behaviour's picture, or its tag, and waits until it has been explained over the whole page.
    void explain(int scene, std::string_view area = "btnContentArea") {
        play.sounds.clear();
        play.tap("scene" + std::to_string(scene) + "/content/" + std::string(area));
        play.waitForInput();
    }

    // The day plan.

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

}  // namespace lumo
