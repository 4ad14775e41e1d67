/*
 * Tests the pages of the traits topic, plus the table that turns three traits into a picture,
 * which needs no page. A test of a single page enters its tips event in the save, opens the page
 * and then plays with the steps of TraitsWalk. Page changes, sounds and the pointing hand tell the
 * outcome. The order of steps matters within a test, since later checks build on what has already
 * been counted or filled.
 */
#include "support/TopicTest.h"
#include "topics/um/TraitsWalk.h"
#include "topics/um/UMG1ITemplete.h"

namespace lumo {
namespace {

class TraitsTest : public TopicTestOf<TraitsWalk> {};

TEST_F(TraitsTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();
}

TEST(TraitsTable, EachCombinationHasItsOwnChild) {
    struct Case {
        int hair, skin, eye, picture;
    };
    // Hair and eyes pick the row, skin the column; an unchosen trait shows the first child.
    for (const auto [hair, skin, eye, picture] :
         {Case{1, 1, 1, 1}, Case{1, 3, 1, 3}, Case{2, 2, 2, 5}, Case{1, 2, 2, 8}, Case{2, 3, 1, 12}, Case{2, 1, 1, 10},
          Case{0, 2, 2, 1}, Case{2, 0, 1, 1}}) {
        // Hair and eye pick a row of three: 1 and 1 start at picture 1, 2 and 2 at 4, 1 and 2 at
        // 7, 2 and 1 at 10. Skin adds 0 to 2, so hair 2, skin 2, eye 2 gives 4 + 1 = 5.
        EXPECT_EQ(UMG1ITemplete::childPicture(hair, skin, eye), picture) << hair << skin << eye;
    }
    EXPECT_EQ(UMG1ITemplete::combinationCode(2, 2, 2), 222);
}

TEST_F(TraitsTest, TheMixerPointsAtWhatIsMissingAndCountsEachChildOnce) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_UM02);
    play.page(kMixer);
    const auto handOn = [&](std::string_view name) {
        play.tap(button("ok"));
        const Vec2 hand = waitForHand();
        EXPECT_TRUE(play.waitForTarget(button(name)).box.contains(hand)) << name;
    };
    handOn("hair");
    choose("hair");
    EXPECT_FALSE(play.hand()) << "a trait hides the hint";
    handOn("eye");
    choose("eye");
    handOn("skin");
    choose("skin");

    showChild();
    EXPECT_TRUE(play.heard("黑色头发") && play.heard("黑色眼睛") && play.heard("黑色皮肤"));
    // The same child a second time must not count. New hair and then new skin make the second and
    // third child, and the eye below makes the fourth, which opens the studio.
    showChild();
    choose("hair");
    showChild();
    choose("skin");
    showChild();
    EXPECT_EQ(play.app().page, kMixer) << "three different children";
    choose("eye");
    showChild();
    waitForPage(kStudio);
}

TEST_F(TraitsTest, TheStudioWrapsItsCarouselAndLetsAWrongPrintBeAnswered) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_UM03);
    play.page(kStudio);
    play.waitForTarget("btnOk");
    play.waitForInput();
    for (size_t customer = 0; customer < 3; ++customer) EXPECT_TRUE(print(kRightPhoto[customer] - 1));

    // The fourth customer's child is last in the carousel, one to the left of the first.
    play.sounds.clear();
    press("btnOk");
    play.wait(2.2f);
    EXPECT_FALSE(play.inputOn()) << "the wrong print is still being shown";
    EXPECT_FALSE(play.heard(kAnswerError));
    play.waitForInput();
    EXPECT_TRUE(play.heard(kAnswerError));
    // The carousel still stands on the first child after the wrong print, so one step left wraps
    // to position 6, and print(0) confirms without moving.
    press("btnLeft");
    EXPECT_TRUE(print(0));
    for (size_t customer = 4; customer < kRightPhoto.size(); ++customer) EXPECT_TRUE(print(kRightPhoto[customer] - 1));
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeUM, kFirstQuiz));

    replay();
    play.waitForInput();
    EXPECT_TRUE(print(kRightPhoto[0] - 1)) << "a replay starts with the first customer";
}

TEST_F(TraitsTest, EachGeneCountsOnceAndAPanelLeftHalfwayStartsAgain) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_UM04);
    play.page(kGenes);
    tapCard(1);
    play.waitForInput();
    joinGene(1);
    tapCard(1);
    play.waitForInput();
    joinGene(1);

    // Two of the six segments are tapped before card 3 is opened, so segment 3 would still be a
    // target if the panel had stayed open.
    tapCard(2);
    play.waitForInput();
    play.tap("feedback2/option1/clickArea");
    play.tap("feedback2/option2/clickArea");
    tapCard(3);
    play.waitForInput();
    EXPECT_FALSE(play.target("feedback2/option3")) << "the panel of card 2 is closed";
    joinGene(3);
    EXPECT_EQ(play.app().page, kGenes) << "two genes of three";

    tapCard(2);
    play.waitForInput();
    joinGene(2);
    waitForPage(kStrands);
}

// A base carried over one gap and on to another leaves nothing behind in the first, so the strand is not complete.
TEST_F(TraitsTest, OnlyTheGapUnderTheBaseShowsItAndAPreviewNeverFillsAGap) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_UM05);
    play.page(kStrands);
    play.waitForTarget("answArea/option4/dragArea");
    play.waitForInput();
    EXPECT_TRUE(drop(1, 12));

    const auto carry = [&](int colour, std::initializer_list<int> over) {
        // One step to each, as a quick finger makes it.
        const Vec2 from = play.waitForTarget("answArea/option" + std::to_string(colour) + "/dragArea").at;
        std::vector<Vec2> path{from - Vec2(0, 20)};
        // Slots are measured from the blue base, so they must be worked out before the finger goes
        // down: carrying blue moves that very base.
        for (const int slot : over) path.push_back(slotAt(slot));
        play.sounds.clear();
        play.down(from);
        for (const Vec2 to : path) play.move(to);
        play.up();
        play.waitForInput();
    };
    carry(1, {11, 10});
    EXPECT_TRUE(play.heard(kAnswerError)) << "green does not fit where blue belongs";
    // Strand 1 wants blue in 10, yellow in 11 and green in 12. Blue passes over 11 and ends in 10;
    // had it stayed in 11 as well, the strand would look full and kAnswerRight would sound.
    carry(4, {11, 10});
    EXPECT_FALSE(play.heard(kAnswerError));
    EXPECT_FALSE(play.heard(kAnswerRight)) << "the yellow gap is still empty";

    EXPECT_FALSE(drop(4, 11));
    EXPECT_TRUE(drop(3, 11));
    EXPECT_TRUE(play.heard(kAnswerRight));
    play.waitForInput();
    for (int strand = 2; strand <= 5; ++strand) fillStrand(strand);
    waitForQuizEnd();

    replay();
    play.waitForInput();
    EXPECT_FALSE(drop(1, 10)) << "the first gap is empty again";
    EXPECT_TRUE(drop(4, 10));
}

class TraitsMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(TraitsMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

// Range leaves out its end, kNextTopic: pages 38 to 43 with seeds 1 to 3 make 18 runs.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, TraitsMonkeyTest,
                         testing::Combine(testing::Range(TraitsWalk::kLoading, TraitsWalk::kNextTopic),
                                          testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
