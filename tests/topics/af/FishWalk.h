#pragma once

#include "support/TopicSteps.h"

namespace lumo {

/// The fish topic played by a child: its pages, its answers and its way through, from the loading page to the next
/// topic's.
class FishWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 20;
    static constexpr int kChoose = 21;
    static constexpr int kFeatures = 22;
    static constexpr int kFeatureQuiz = 23;
    static constexpr int kKinds = 24;
    static constexpr int kStoryQuiz = 25;
    static constexpr int kNextTopic = 26;

    static inline const std::vector kFeatureAnswers{1, 2, 1, 2, 1};
    static inline const std::vector kStoryAnswers{2, 1, 2, 1, 2};

    /// Both games from the loading page, each with its first-visit guide, to the stone.
    void playThrough() {
        waitForPage(kChoose);
        play.tap("imgG1");
        waitForPage(kFeatures);
        for (int card = 1; card <= 4; ++card) tapCard(card);

        waitForPage(kFeatureQuiz);
        EXPECT_TRUE(followOptionGuide(1));
        solveOptions(kFeatureAnswers, 2);
        EXPECT_FALSE(saved().HasStone(LifeAF));
        goOn();

        waitForPage(kKinds);
        for (int no = 1; no <= 6; ++no) lookBehind(no);

        waitForPage(kStoryQuiz);
        EXPECT_TRUE(followOptionGuide(2));
        solveOptions(kStoryAnswers, 2);
        EXPECT_TRUE(play.heard("新石头"));
        goOn();
        waitForPage(kNextTopic);
    }

    static std::string board(int no) { return "scene" + std::to_string(no) + "/card"; }

    /// Drags a board from its middle, upwards by a share of its height.
    void lift(int no, float share) {
        const Rect box = play.waitForTarget(board(no)).box;
        play.drag(box.centre(), box.centre() - Vec2(0, share * box.size().y));
    }

    /// Opens a board and waits until it hangs in its place again.
    void lookBehind(int no) {
        play.sounds.clear();
        lift(no, 0.7f);
        ASSERT_TRUE(play.waitUntil([&] { return play.heard("牌子合上"); }));
    }
};

}  // namespace lumo
