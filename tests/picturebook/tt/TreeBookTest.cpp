/*
 * Plays the tree book's game pages, with a newly launched app for each test, so that a page opened
 * directly still begins with its guide. The tests then leave the straight path of TreeWalk's
 * play-through: scenes seen twice, answers that are wrong or taken back, and replays. The start
 * arguments of the walk's steps let a test skip what is already solved; after a replay, which has
 * no guide, the steps run from 0 again.
 */
#include "picturebook/tt/TreeWalk.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class TreeBook : public PictureBookTestOf<TreeWalk> {};

TEST_F(TreeBook, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
    playThrough();
}

TEST_F(TreeBook, PartsPageEndsWithTheFourthDifferentScene) {
    play.book(kLevel, 2);
    waitForHand();
    EXPECT_FALSE(play.target("cardRow/card1")) << "the guide frees only the first card";
    tapHand();
    play.wait(10);
    EXPECT_TRUE(play.heard("partStory"));
    // Card 0 was already seen with the guide and card 2 comes twice, so five plays make only three
    // different scenes.
    for (const int card : {0, 1, 2, 2}) watchPart(card);
    EXPECT_FALSE(over());

    watchPart(3);
    expectPageFinished();
}

TEST_F(TreeBook, ApplesArePickedBetweenScenesAndGrowAgain) {
    play.book(kLevel, 2);
    watchPart(0);
    play.tap("apple1");
    EXPECT_FALSE(play.target("apple1"));

    // The leaves' scene ends while the fruit's is still running, which a pick would freeze.
    play.tap("cardRow/card1");
    play.wait(4);
    play.tap("fruitBtn");
    play.waitForTarget("leafScene/pick0");
    EXPECT_FALSE(play.target("apple0"));
    // This apple was picked at the start, so its return shows that it has grown again.
    play.waitForTarget("apple1");
}

TEST_F(TreeBook, SortPageTakesEachCardOnlyInItsOwnBox) {
    play.book(kLevel, 3);
    waitForHand();
    EXPECT_FALSE(play.target(looseCard(5))) << "the guide frees only the first card";
    // Card 0 belongs to box 0 / 4 = 0, the fruit box, so the root box must send it back to this
    // place.
    const Vec2 rest = at("0");
    dragCard(0, "rootBox");
    play.wait(0.5f);
    EXPECT_LT(glm::distance(at("0"), rest), 1);
    EXPECT_TRUE(play.hand()) << "the guide repeats";

    sortCards(0, kCards - 1);
    // Cards 0 to 14 are filed now. With card 2 drawn out of the opened box, filing card 15 makes
    // 15 of 16 again.
    play.tap("fruitBox");
    play.drag("fruitBox/filed/2", rest, 2);
    sortCards(kCards - 1);
    EXPECT_FALSE(over()) << "a card taken out again does not count";

    // Unlike sortCards, dragCard does not wait afterwards, so the button is looked for just as the
    // last card lands.
    dragCard(2, "fruitBox");
    EXPECT_FALSE(play.target("rigthLastBtn")) << "the page cannot be turned as it ends";
    expectPageFinished();

    replay();
    sortCards(0);
    expectPageFinished();
}

TEST_F(TreeBook, RingsTellTheirYearsInOrderAndAgainAfterAReplay) {
    play.book(kLevel, 4);
    tapHand();
    play.waitForTarget("rings/ring1");
    EXPECT_TRUE(play.heard("goodYear"));
    // This has to come before the other rings are visited, since one of them tells of a bad year.
    EXPECT_FALSE(play.heard("badYear"));
    EXPECT_FALSE(play.target("rings/ring2"));
    visitRings(1);
    expectPageFinished();
    EXPECT_TRUE(play.heard("badYear"));

    play.key(InputEvent::Key::Space);
    play.wait(0.1f);
    EXPECT_FALSE(over());
    visitRings();
    expectPageFinished();
}

TEST_F(TreeBook, WeatherPageWantsEveryCardTurnedAndRight) {
    play.book(kLevel, 5);
    // The good year's card, the bad year's twice, and OK.
    for (int step = 0; step < 4; ++step) tapHand();

    // The guide solved tree 0, so this is tree 1, "nWn": one tap makes card 1 right, while cards 0
    // and 2 stay unturned.
    play.tap("cards/card1");
    play.tap("colors1/ring1");
    EXPECT_TRUE(play.heard("wideRing"));
    pressOk();
    EXPECT_TRUE(play.target("game/ok")) << "an unturned card is no answer, even for a bad year";
    // Card 1 is left alone: its single tap must have outlasted the refused OK, and a second would
    // turn it to bad weather.
    for (const char* card : {"cards/card0", "cards/card0", "cards/card2", "cards/card2"}) play.tap(card);
    pressOk();

    solveTrees(2);
    expectPageFinished();
    EXPECT_FALSE(play.target("cards/card0"));

    replay();
    EXPECT_FALSE(play.target("cards/card0")) << "not before the first tree is back";
    solveTrees();
    expectPageFinished();
}

// Taking the page as a parameter gives each monkey run its own app and data directory.
class TreeBookPage : public TreeBook, public testing::WithParamInterface<int> {};

TEST_P(TreeBookPage, SurvivesTheMonkey) {
    play.book(kLevel, GetParam());
    expectPageSurvivesMonkey(90);
}

// Range leaves out its end, so the pages are 2, 3, 4 and 5.
INSTANTIATE_TEST_SUITE_P(GamePages, TreeBookPage, testing::Range(2, 6));

}  // namespace
}  // namespace lumo
