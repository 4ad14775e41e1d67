#pragma once

#include "support/TopicSteps.h"

namespace lumo {

/// The giraffe topic played by a child: its pages, its answers and its way through, from the loading page to the next
/// topic's.
class GiraffeWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 26;
    static constexpr int kChoose = 27;
    static constexpr int kMeetJini = 28;
    static constexpr int kKeeperTest = 29;
    static constexpr int kInside = 30;
    static constexpr int kRuminantCard = 31;
    static constexpr int kNextTopic = 32;
    /// How long a popup takes to open.
    static constexpr float kZoom = 0.4f;

    /// The right option of each keeper question, and of the two tab questions of the card.
    static inline const std::vector kKeeperAnswers{3, 2, 1, 2, 1, 1};
    static inline const std::vector kOptionCounts{4, 3, 3, 2, 2, 4};
    /// Giraffe, horse, pig, cow, rabbit, dog, deer, goat: 2 is yes, 1 is no.
    static inline const std::vector kRuminants{2, 1, 1, 2, 1, 1, 2, 2};

    static std::string no(int n) { return std::to_string(n); }

    /// Both games from the loading page, each with its first-visit guide and wrong answers on the way, to the stone.
    void playThrough() {
        waitForPage(kChoose);
        play.tap("imgG1");
        waitForPage(kMeetJini);

        followHandTo(tab(1));
        followHandTo(bubble(1, 1));
        play.waitForInput();
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_BSG02));
        ask(1, 2);
        askAll(2);

        waitForPage(kKeeperTest);
        EXPECT_TRUE(play.heard("耶咦"));
        followHandTo(card(1));
        play.wait(kZoom);
        followHandTo(option(1, 3));
        followHandTo(wnd(1) + "panel/btnOk");
        play.waitForInput();
        EXPECT_FALSE(windowOpen(1));
        for (int s = 2; s <= 6; ++s) {
            SCOPED_TRACE("question " + no(s));
            EXPECT_FALSE(answer(s, kKeeperAnswers[s - 1] % kOptionCounts[s - 1] + 1));
            EXPECT_TRUE(answer(s, kKeeperAnswers[s - 1]));
        }
        waitForQuizEnd();
        EXPECT_TRUE(saved().isQGameOver(LifeBSG, kFirstQuiz));
        goOn();

        waitForPage(kInside);
        followHandTo(tab(1));
        followHandTo(feed(1));
        play.waitForInput();
        waitForHand();
        slide(1, true);
        followHandTo(inside(1));
        play.waitForInput();
        lookInside(2);
        lookInside(3);

        waitForPage(kRuminantCard);
        followHandTo(card(1));
        play.wait(kZoom);
        followHandTo(row(1));
        followHandTo(mark(1, 2));
        play.waitForInput();
        EXPECT_FALSE(checkSheet());
        play.wait(1);
        for (int q = 2; q <= 8; ++q) answerRow(q, kRuminants[q - 1]);
        EXPECT_TRUE(checkSheet());
        EXPECT_FALSE(answer(2, 3));
        EXPECT_TRUE(answer(2, 2));
        EXPECT_TRUE(answer(3, 1));
        waitForQuizEnd();
        EXPECT_TRUE(play.heard("新石头"));
        goOn();
        waitForPage(kNextTopic);
    }

    // Meeting Jini.
    static std::string tab(int scene) { return "tabBar/tab" + no(scene) + "/clickArea"; }
    static std::string bubble(int scene, int b) {
        return "scene" + no(scene) + "/tips/QATipBtn" + no(b) + "/clickArea";
    }

    void ask(int scene, int b) {
        play.tap(bubble(scene, b));
        play.waitForInput();
    }

    void askAll(int fromScene = 1) {
        for (int scene = fromScene; scene <= 4; ++scene) {
            play.tap(tab(scene));
            for (int b = 1; b <= 2; ++b) ask(scene, b);
        }
    }

    // The keeper's test, and the tab windows of the card.
    static std::string card(int scene) { return "intro" + no(scene) + "/btnState/clickArea"; }
    static std::string wnd(int scene) { return "wnd" + no(scene) + "/content/"; }
    static std::string option(int scene, int t) { return wnd(scene) + "panel/tabBar/tab" + no(t) + "/clickArea"; }

    bool windowOpen(int scene) const { return play.target(wnd(scene) + "btnClose").has_value(); }

    /// Chooses a tab and gives the answer; true if the window closed on it.
    bool answer(int scene, int t) {
        if (!windowOpen(scene)) {
            play.tap(card(scene));
            play.waitForInput();
        }
        play.tap(option(scene, t));
        play.waitForInput();
        play.sounds.clear();
        press(wnd(scene) + "panel/btnOk");
        play.waitForInput();
        play.wait(0.5f);
        EXPECT_EQ(windowOpen(scene), play.heard("AnswerError"));
        return !windowOpen(scene);
    }

    // The ruminant sheet.
    static std::string row(int q) { return "quesArea/ques" + no(q) + "/clickAreaQuse"; }
    static std::string mark(int q, int o) { return "answArea/answ" + no(q) + "/option" + no(o) + "/clickArea"; }

    void answerRow(int q, int o) {
        play.tap(row(q));
        play.waitForInput();
        play.tap(mark(q, o));
        play.waitForInput();
    }

    /// Gives the sheet's answer and reports whether it was right.
    bool checkSheet() { return judged(wnd(1) + "btnOk"); }

    // Ruminants inside.
    static std::string scene(int k) { return "scenes/scene" + no(k) + "/"; }
    static std::string feed(int k) { return scene(k) + "norMask/imgNorBg/front/activeClickArea"; }
    static std::string wait(int k) { return scene(k) + "norMask/imgNorBg/front/inactiveClickArea"; }
    static std::string inside(int k) { return scene(k) + "back/clickArea"; }

    /// Draws the outside view aside, or back over the inside.
    void slide(int k, bool in) {
        const Rect box = play.waitForTarget(scene(k) + "slider").box;
        const float y = box.centre().y;
        const Vec2 right{box.max.x - 10, y};
        const Vec2 left{box.min.x + 10, y};
        play.drag(in ? right : left, in ? left : right, 0.6f);
        play.waitForInput();
    }

    void lookInside(int k) {
        play.tap(tab(k));
        play.waitForInput();
        play.tap(feed(k));
        play.waitForInput();
        slide(k, true);
        play.tap(inside(k));
        play.waitForInput();
    }
};

}  // namespace lumo
