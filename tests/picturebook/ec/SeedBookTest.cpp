#include "picturebook/ec/SeedWalk.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class SeedBookTest : public PictureBookTestOf<SeedWalk> {
protected:
    static bool shown(std::string_view name) { return part(name)->activeInHierarchy(); }
};

TEST_F(SeedBookTest, PlaysFromTitleToStoneAndOn) {
    play.book(kLevel, 0);
    playThrough();
}

TEST_F(SeedBookTest, ASeedLiesReadyAgainOnceBothStagesAreExplored) {
    play.book(kLevel, 2);
    waitForHand();
    EXPECT_FALSE(play.target("corn/seedBtn"));
    tapHand();

    // Tapped again half-explored, it grows both stages anew.
    play.tap("apple/miao");
    play.wait(1);
    EXPECT_FALSE(shown("miao"));
    play.tap("apple/seedBtn");
    play.tap("apple/miao");
    play.wait(2);
    const Ref<Animator> apple = part("apple")->component<Animator>();
    EXPECT_EQ(apple->stateName(), "open");
    play.tap("apple/chengshu");
    play.wait(1.2f);
    EXPECT_EQ(apple->stateName(), "asleep");

    // The apple has counted once.
    play.tap("corn/seedBtn");
    play.tap("sunflower/seedBtn");
    EXPECT_FALSE(recorded(kLevel, 2));
    play.tap("grass/seedBtn");
    expectPageFinished();

    play.key(InputEvent::Key::Space);
    play.wait(0.1f);
    EXPECT_FALSE(play.target("grass/chengshu"));
}

TEST_F(SeedBookTest, BubblesTakeNoTapsInFlightAndNeverCoverThePlant) {
    play.book(kLevel, 3);
    waitForHand();
    EXPECT_FALSE(play.target("bubble1"));
    tapHand();

    ASSERT_TRUE(play.waitUntil([] { return !shown("bubbles"); }));
    ASSERT_TRUE(play.waitUntil([] { return shown("bubbles"); }));
    play.wait(2.5f);
    EXPECT_FALSE(play.target("/bubble"));

    const Vec2 before = at("bubble1");
    play.tap("bubble1");
    play.waitForTarget("bubble1");
    play.wait(0.6f);
    EXPECT_NE(at("bubble1"), before);

    // Even a wrong bubble in the very same place lies beneath.
    part("bubble1")->localPosition = part("bubble0")->localPosition;
    play.tap(at("bubble0"));
    findPlants(3);
    EXPECT_TRUE(book().currentGamePage()->gameClosed());
    EXPECT_FALSE(play.target("rigthLastBtn"));
    expectPageFinished();

    replay();
    findPlants(4);
    EXPECT_FALSE(book().currentGamePage()->gameClosed());
    findPlants(1);
    expectPageFinished();
}

TEST_F(SeedBookTest, AJourneyReplaysAfterItsPlantIsTappedAndCountsOnce) {
    play.book(kLevel, 4);
    waitForHand();
    EXPECT_FALSE(play.target("wind/kuang"));
    tapHand();
    EXPECT_TRUE(play.heard("EC/sign"));
    tapHand();
    play.waitForTarget("water/kuang");
    EXPECT_FALSE(play.target("wind/kuang"));

    play.tap("wind/zhiwu/plantBtn");
    play.tap("wind/kuang");
    play.tap("water/kuang");
    play.waitForTarget("water/zhiwu/plantBtn");
    EXPECT_FALSE(recorded(kLevel, 4));
    play.tap("land/kuang");
    expectPageFinished();
}

TEST_F(SeedBookTest, SeedsGoOnlyToTheirOwnFrameButTheCattailToTwo) {
    play.book(kLevel, 5);
    waitForHand();
    EXPECT_FALSE(play.target("slot1/handle"));
    EXPECT_FALSE(play.target("windPaizi"));

    dropSeed(0, "trayBoard");
    EXPECT_FALSE(play.heard("UserErrorSound"));
    dropSeed(0, "water");
    EXPECT_TRUE(play.heard("UserErrorSound"));
    waitForHand();

    sortSeeds("water");
    EXPECT_TRUE(play.heard("cattailAfloatWhy"));
    EXPECT_FALSE(shown("zhiwu10"));
    expectPageFinished();

    replay();
    sortSeeds("wind");
    expectPageFinished();
}

TEST_F(SeedBookTest, TheSignsSpeakOnALaterVisit) {
    play.book(kLevel, 5);
    dropSeed(0, "wind");
    play.restart();
    play.book(kLevel, 5);
    play.tap("waterPaizi");
    EXPECT_TRUE(play.heard("EC/sign"));
}

class SeedBookMonkeyTest : public SeedBookTest, public testing::WithParamInterface<int> {};

TEST_P(SeedBookMonkeyTest, PageSurvives) {
    play.book(kLevel, GetParam());
    if (GetParam() == 5) dropSeed(0, "wind");
    expectPageSurvivesMonkey(240);
}

INSTANTIATE_TEST_SUITE_P(GamePages, SeedBookMonkeyTest, testing::Range(2, 6));

}  // namespace
}  // namespace lumo
