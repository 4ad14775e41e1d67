#include "picturebook/ff/FruitWalk.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class FruitBook : public PictureBookTestOf<FruitWalk> {
protected:
    /// Whether the sign of that fruit is in the basket.
    static bool inBasket(Fruit fruit) { return part("signs")->find(numbered("sign", fruit)) != nullptr; }
};

TEST_F(FruitBook, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
    playThrough();
}

TEST_F(FruitBook, PeachPageEndsOnceEachCardHasBeenTapped) {
    play.book(kLevel, 2);
    waitForHand();
    EXPECT_FALSE(play.target("cardRow/card1")) << "the guide frees only the first card";
    EXPECT_FALSE(play.target("peach/pit"));
    tapHand();
    EXPECT_FALSE(play.target("cardRow/card1")) << "the cards wait for the peach";
    play.wait(3.2f);
    EXPECT_TRUE(play.heard("event:/Sound/FF/card"));

    tapCard(0);
    tapCard(1);
    // Within the skin's box, but beside the peach.
    play.sounds.clear();
    const Rect skin = part("skinArea")->worldBox();
    play.tap(play.toWindow(skin.min + (skin.max - skin.min) * Vec2{0.05f, 0.95f}));
    play.wait(0.3f);
    EXPECT_FALSE(play.heard("event:/Sound/FF/part"));
    play.tap("peach/pit");
    play.wait(2.2f);
    EXPECT_TRUE(play.heard("event:/Sound/FF/part"));
    EXPECT_FALSE(over()) << "a card tapped twice, or a part of the peach, counts once";

    tapCard(2);
    expectPageFinished();
}

TEST_F(FruitBook, BoardTakesAFruitAtATimeAndEachPartOnlyInItsBowl) {
    play.book(kLevel, 3);
    waitForHand();
    const Vec2 shelf = at("whole0");
    play.drag("wholes/whole0", at("frame1"), 0.8f);
    play.wait(0.5f);
    EXPECT_LT(glm::distance(at("whole0"), shelf), 1) << "a fruit let go off the board goes back";
    EXPECT_FALSE(part("opened0")->activeSelf());

    openOnBoard(0);
    EXPECT_TRUE(part("opened0")->activeSelf());
    const Vec2 seedPlace = at("opened0/seed");
    play.drag("handles/h0", at("frame2"), 0.8f);
    play.wait(0.5f);
    EXPECT_LT(glm::distance(at("opened0/seed"), seedPlace), 1) << "the flesh's bowl takes no seed";
    EXPECT_TRUE(play.heard("UserErrorSound"));
    fileParts();

    // The guide is done: everything is free, but the parts only once a fruit lies on the board.
    play.wait(1.6f);
    play.waitForTarget("wholes/whole1");
    EXPECT_FALSE(play.target("handles/h0"));
    EXPECT_FALSE(play.target("wholes/whole0")) << "a fruit taken apart is gone";
    openOnBoard(1);
    const Vec2 onShelf = at("whole2");
    play.drag("wholes/whole2", at("anBan"), 0.8f);
    play.wait(0.6f);
    EXPECT_LT(glm::distance(at("whole2"), onShelf), 1) << "the board holds one fruit";
    EXPECT_FALSE(part("opened2")->activeSelf());

    fileParts();
    play.wait(1.6f);
    takeApart(2);
    expectPageFinished();
    replay();
    for (int fruit = 0; fruit < kFruitsOnTheBoard; ++fruit) takeApart(fruit);
    expectPageFinished();
}

TEST_F(FruitBook, SeeThroughCountsOnlyFruitsEatenWithTheGlassAside) {
    play.book(kLevel, 4);
    waitForHand();
    EXPECT_FALSE(play.target("signs/sign0")) << "the glass is to be slid aside first";
    slideGlass(true);
    EXPECT_FALSE(play.target("signs/sign1")) << "the guide frees only the first sign";
    tapSign(0);
    EXPECT_TRUE(play.heard("event:/Sound/FF/inside"));
    EXPECT_TRUE(part("cut0")->activeSelf());

    // With the glass over the table a sign only shows its fruit cut open a moment.
    slideGlass(false);
    tapSign(1, 3);
    EXPECT_TRUE(play.heard("event:/Sound/FF/name"));
    EXPECT_FALSE(part("cut1")->activeSelf());

    // Half open, no sign can be tapped.
    play.drag(at("lens/from"), (at("lens/from") + at("lens/to")) / 2.f, 1);
    play.wait(0.3f);
    EXPECT_FALSE(play.target("signs/sign1"));
    EXPECT_FALSE(play.target("game/flash"));

    slideGlass(true);
    play.tap("game/flash");
    play.wait(3);
    EXPECT_TRUE(part("whole0")->activeSelf());
    EXPECT_FALSE(part("whole2")->activeSelf()) << "a flash leaves only the fruits seen";

    for (int sign = 1; sign < kSeeThroughFruits; ++sign) tapSign(sign);
    expectPageFinished();
}

TEST_F(FruitBook, StallFillsTheBasketWithTwoSignsAndPutsFruitBack) {
    play.book(kLevel, 5);
    followStallGuide();
    waitForCustomer(1);
    const int melons = part("pile9")->childCount();
    pick(HamiMelon);
    EXPECT_FALSE(part("pile9")->child(0)->activeSelf()) << "a pick takes units from the stall";
    pick(HamiMelon);
    EXPECT_EQ(part("signs")->childCount(), 1) << "no second sign of a fruit";
    // The last melon has gone: the pile is restocked, and cannot be picked meanwhile.
    EXPECT_FALSE(play.target("buttons/fruit9"));
    play.waitForTarget("buttons/fruit9");
    EXPECT_TRUE(part("pile9")->child(melons - 1)->activeSelf());

    pick(Lemon);
    pick(Banana);
    EXPECT_FALSE(inBasket(HamiMelon)) << "a third sign pushes the oldest out";
    EXPECT_TRUE(inBasket(Lemon));
    EXPECT_TRUE(inBasket(Banana));

    const ObjectRef bananas = part("pile2");
    EXPECT_FALSE(bananas->child(1)->activeSelf());
    play.tap("signs/sign2");
    play.wait(0.8f);
    EXPECT_FALSE(inBasket(Banana));
    EXPECT_TRUE(bananas->child(1)->activeSelf()) << "a sign taken out puts its fruit back";

    pressOk();
    EXPECT_TRUE(play.heard("AnswerError"));
    EXPECT_EQ(customer(), 1);
    play.tap("signs/sign3");
    play.wait(0.8f);
    serve({HamiMelon});
    waitForCustomer(2);
}

TEST_F(FruitBook, StallAnswersEachCustomerByItsOwnWish) {
    // Customer 3 wants one long green fruit and one yellow one, customer 4 grapes and a red fruit.
    struct Case {
        std::vector<Fruit> basket;
        bool right;
        /// Those that shake.
        std::vector<Fruit> shaken;
    };
    const std::vector<Case> thirdCustomer{
        {{Okra, Grape}, false, {Grape}},
        {{Okra, Cucumber}, false, {Okra, Cucumber}},
        {{Cucumber}, false, {Cucumber}},
        {{Cucumber, Banana}, true, {}},
    };
    play.book(kLevel, 5);
    followStallGuide();
    waitForCustomer(1);
    serve({HamiMelon});
    waitForCustomer(2);
    serve({Lemon});
    waitForCustomer(3);
    for (const Case& answer : thirdCustomer) {
        for (const Fruit fruit : answer.basket) pick(fruit);
        play.tap("counter/ok");
        // Each sign shakes for half a second after the press.
        play.wait(0.65f);
        for (const Fruit fruit : answer.basket) {
            const ObjectRef sign = part(numbered("sign", fruit));
            const bool away = glm::distance(sign->localPosition, part("slot1")->localPosition) > 1 &&
                              glm::distance(sign->localPosition, part("slot2")->localPosition) > 1;
            const bool shakes = std::ranges::find(answer.shaken, fruit) != answer.shaken.end();
            EXPECT_EQ(away, shakes) << "fruit " << fruit << " in a basket of " << answer.basket.size();
        }
        play.wait(0.6f);
        if (answer.right) break;
        while (part("signs")->childCount() > 0) {
            play.tap(play.toWindow(part("signs")->child(0)->position()));
            play.wait(0.8f);
        }
    }
    waitForCustomer(4);
    serve({Strawberry, Grape});
    expectPageFinished();
}

TEST_F(FruitBook, StallTakesNoAnswerWhileACustomerLeaves) {
    play.book(kLevel, 5);
    followStallGuide();
    // Between a right answer and the next customer nothing can be picked, checked or turned back.
    for (int i = 0; i < 20 && customer() == 0; ++i) {
        EXPECT_FALSE(play.target("buttons/fruit0"));
        EXPECT_FALSE(play.target("counter/ok"));
        EXPECT_FALSE(play.target("rigthLastBtn"));
        play.wait(0.5f);
    }
    serveTheRest();
    // After the fifth nothing is left to serve, until the replay.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(play.target("buttons/fruit4"));
        EXPECT_FALSE(play.target("counter/ok"));
        play.wait(0.5f);
    }
    expectPageFinished();
    EXPECT_FALSE(play.target("buttons/fruit4"));

    replay();
    waitForCustomer(0);
    serve({Blueberry});
    serveTheRest();
    expectPageFinished();
}

class FruitBookPage : public FruitBook, public testing::WithParamInterface<int> {};

TEST_P(FruitBookPage, SurvivesTheMonkey) {
    play.book(kLevel, GetParam());
    expectPageSurvivesMonkey(90);
}

INSTANTIATE_TEST_SUITE_P(GamePages, FruitBookPage, testing::Range(2, 6));

}  // namespace
}  // namespace lumo
