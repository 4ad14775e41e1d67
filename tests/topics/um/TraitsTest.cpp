#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 38;
constexpr int kChoose = 39;
constexpr int kMixer = 40;
constexpr int kStudio = 41;
constexpr int kGenes = 42;
constexpr int kStrands = 43;
constexpr int kNextTopic = 44;

// The cues of a right and of a wrong answer.
constexpr char kRight[] = "AnswerRight";
constexpr char kWrong[] = "AnswerError";

/// Where each customer's child stands in that customer's carousel.
const std::vector kRightPhoto{2, 3, 4, 6, 2, 3};

/// The colour of every slot of the five strands, and which are gaps.
struct Slot {
    int no;
    int colour;
};
const std::vector<std::vector<Slot>> kGaps{
    {{10, 4}, {11, 3}, {12, 1}},
    {{7, 4}, {8, 1}, {9, 3}, {10, 2}, {11, 1}, {12, 4}},
    {{4, 4}, {5, 3}, {6, 1}},
    {{1, 4}, {2, 2}, {3, 1}, {4, 4}, {5, 3}, {6, 2}},
    {{1, 4}, {2, 1}, {3, 3}, {10, 1}, {11, 4}, {12, 2}},
};

class TraitsTest : public TopicTest {
protected:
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
        play.sounds.clear();
        press("btnOk");
        play.waitForInput();
        EXPECT_NE(play.heard(kRight), play.heard(kWrong));
        return play.heard(kRight);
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
        return !play.heard(kWrong);
    }

    void fillStrand(int strand, size_t firstGap = 0) {
        const auto& gaps = kGaps.at(strand - 1);
        for (size_t gap = firstGap; gap < gaps.size(); ++gap) {
            SCOPED_TRACE("strand " + std::to_string(strand) + " slot " + std::to_string(gaps[gap].no));
            EXPECT_TRUE(drop(gaps[gap].colour, gaps[gap].no));
        }
    }

    static constexpr float kWindowPerDesign = 0.5f;
};

TEST_F(TraitsTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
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
    for (size_t customer = 2; customer < kRightPhoto.size(); ++customer) EXPECT_TRUE(print(kRightPhoto[customer] - 1));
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
    EXPECT_EQ(play.app().page, kNextTopic);
    EXPECT_TRUE(saved().HasStone(LifeUM));
}

}  // namespace
}  // namespace lumo
