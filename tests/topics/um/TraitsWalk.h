#pragma once

#include "support/TopicSteps.h"

namespace lumo {

/// The traits topic played by a child: its pages, its answers and its way through, from the loading page to the next
/// topic's.
class TraitsWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 38;
    static constexpr int kChoose = 39;
    static constexpr int kMixer = 40;
    static constexpr int kStudio = 41;
    static constexpr int kGenes = 42;
    static constexpr int kStrands = 43;
    static constexpr int kNextTopic = 44;

    /// Where each customer's child stands in that customer's carousel.
    static inline const std::vector kRightPhoto{2, 3, 4, 6, 2, 3};

    /// The colour of every slot of the five strands, and which are gaps.
    struct Slot {
        int no;
        int colour;
    };
    static inline const std::vector<std::vector<Slot>> kGaps{
        {{10, 4}, {11, 3}, {12, 1}},
        {{7, 4}, {8, 1}, {9, 3}, {10, 2}, {11, 1}, {12, 4}},
        {{4, 4}, {5, 3}, {6, 1}},
        {{1, 4}, {2, 2}, {3, 1}, {4, 4}, {5, 3}, {6, 2}},
        {{1, 4}, {2, 1}, {3, 3}, {10, 1}, {11, 4}, {12, 2}},
    };

    static constexpr float kWindowPerDesign = 0.5f;

    /// Both games from the loading page, each with its first-visit guide and a wrong answer on the way, to the stone.
    void playThrough() {
        waitForPage(kChoose);
        play.tap("imgG1");
        waitForPage(kMixer);

        // The guide: hair, eyes, skin, OK, and hair again.
        for (const char* name : {"hair", "eye", "skin", "ok", "hair"}) followHandTo(button(name));
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_UM02));
        play.waitForInput();
        showChild();
        choose("eye");
        showChild();
        choose("skin");
        showChild();
        waitForPage(kStudio);

        followHandTo("btnRight");
        play.wait(0.7f);
        followHandTo("btnOk");
        play.waitForInput();
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_UM03));
        EXPECT_FALSE(print(0));
        EXPECT_TRUE(print(kRightPhoto[1] - 1));
        for (size_t customer = 2; customer < kRightPhoto.size(); ++customer) {
            EXPECT_TRUE(print(kRightPhoto[customer] - 1));
        }
        waitForQuizEnd();
        EXPECT_FALSE(saved().HasStone(LifeUM));
        goOn();

        waitForPage(kGenes);
        followHandTo("card1/clickArea");
        followHandTo("feedback1/option1/clickArea");
        joinGene(1, 2);
        for (const int card : {2, 3}) {
            tapCard(card);
            play.waitForInput();
            joinGene(card);
        }

        waitForPage(kStrands);
        play.waitForInput();
        waitForHand();
        EXPECT_TRUE(drop(4, 10));
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_UM05));
        EXPECT_FALSE(drop(1, 11));
        fillStrand(1, 1);
        for (int strand = 2; strand <= 5; ++strand) fillStrand(strand);
        waitForQuizEnd();
        EXPECT_TRUE(play.heard("新石头"));
        goOn();
        waitForPage(kNextTopic);
        EXPECT_TRUE(saved().HasStone(LifeUM));
    }

    static std::string button(std::string_view name) { return "uiRoot/" + std::string(name) + "/clickArea"; }

    /// Taps a trait button and waits until its value has been named.
    void choose(std::string_view name) {
        play.tap(button(name));
        play.waitForInput();
    }

    /// OK, and the child's clip to its end.
    void showChild() {
        play.sounds.clear();
        play.tap(button("ok"));
        play.waitForInput();
    }

    /// Looks through the carousel with the right arrow and prints. Returns whether the print was cheered.
    bool print(int rightTaps) {
        for (int tap = 0; tap < rightTaps; ++tap) press("btnRight");
        return judged("btnOk");
    }

    void joinGene(int card, int firstSegment = 1) {
        for (int segment = firstSegment; segment <= 6; ++segment) {
            play.tap("feedback" + std::to_string(card) + "/option" + std::to_string(segment) + "/clickArea");
        }
        play.waitForInput();
    }

    /// Where slot `no` of the strand on show is: measured from the blue base, as the layout places them.
    Vec2 slotAt(int no) {
        const Vec2 lastBase = play.waitForTarget("answArea/option4/dragArea").at;
        const Vec2 design{(no - 1) % 6 * 190 - 475 - 450, (no <= 6 ? -170 : 90) - 640};
        return lastBase + design * kWindowPerDesign;
    }

    /// Carries a base to a slot and lets it go. Returns whether the drop was right.
    bool drop(int colour, int slot) {
        play.sounds.clear();
        play.drag("answArea/option" + std::to_string(colour) + "/dragArea", slotAt(slot), 0.6f);
        play.waitForInput();
        return !play.heard(kAnswerError);
    }

    void fillStrand(int strand, size_t firstGap = 0) {
        const auto& gaps = kGaps.at(strand - 1);
        for (size_t gap = firstGap; gap < gaps.size(); ++gap) {
            SCOPED_TRACE("strand " + std::to_string(strand) + " slot " + std::to_string(gaps[gap].no));
            EXPECT_TRUE(drop(gaps[gap].colour, gaps[gap].no));
        }
    }
};

}  // namespace lumo
