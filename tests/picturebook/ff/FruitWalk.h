#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The fruit book played by a child: its pages, its answers and its way through, from the title page to the next
/// book's.
class FruitWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = 3;
    static constexpr int kFruitsOnTheBoard = 3;
    static constexpr int kSeeThroughFruits = 4;

    /// By the stall's table of fruits.
    enum Fruit { Cucumber, Okra, Banana, Lemon, Grape, Fig, Tomato, Strawberry, Mango, HamiMelon, Blueberry };

    /// Both games from the title page, each with its first-visit guide, to the stone.
    void playThrough() {
        chooseGame(1);
        tapHand();
        play.wait(3.2f);
        for (const int card : {1, 2}) tapCard(card);
        expectPageFinished();

        turnToQuiz();
        for (int fruit = 0; fruit < kFruitsOnTheBoard; ++fruit) takeApart(fruit);
        expectPageFinished();
        EXPECT_FALSE(DataManager::Ins().HasStone(kLevel));

        goOn();
        waitForPage(4);
        waitForHand();
        slideGlass(true);
        for (int sign = 0; sign < kSeeThroughFruits; ++sign) tapSign(sign);
        expectPageFinished();

        turnToQuiz();
        followStallGuide();
        serveTheRest();
        expectPageFinished();
        EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));
        EXPECT_EQ(play.errors, std::vector<std::string>{});
        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
    }

    static std::string numbered(std::string_view name, int i) { return std::string(name) + std::to_string(i); }

    // The peach.
    void tapCard(int card) {
        play.tap(numbered("cardRow/card", card));
        play.wait(3.2f);
    }

    // The board: a fruit onto it, and its seed, peel and flesh into their bowls.
    void openOnBoard(int fruit) {
        play.drag(numbered("wholes/whole", fruit), at("anBan"), 0.8f);
        play.wait(0.5f);
    }
    void fileParts() {
        for (int part = 0; part < 3; ++part) {
            play.drag(numbered("handles/h", part), at(numbered("frame", part)), 0.8f);
            play.wait(0.3f);
        }
    }
    void takeApart(int fruit) {
        openOnBoard(fruit);
        fileParts();
        play.wait(1.6f);
    }

    // The see-through.
    void slideGlass(bool open) {
        const Vec2 from = at("lens/from");
        const Vec2 to = at("lens/to");
        play.waitForTarget("lens");
        play.drag(open ? from : to, open ? to : from, 1);
        play.wait(0.3f);
    }
    void tapSign(int sign, float watch = 6) {
        play.tap(numbered("signs/sign", sign));
        play.wait(watch);
    }

    // The stall.
    /// Waits while the customer walks there and the sign goes in.
    void pick(Fruit fruit) {
        play.tap(numbered("buttons/fruit", fruit));
        play.wait(0.1f);
        play.waitForInput();
        play.wait(0.4f);
    }
    void pressOk() {
        play.tap("counter/ok");
        play.wait(0.8f);
    }
    static int customer() {
        const auto& customers = part("customers")->children();
        return static_cast<int>(std::ranges::find_if(customers, [](ObjectRef c) { return c->activeSelf(); }) -
                                customers.begin());
    }
    void waitForCustomer(int n) {
        EXPECT_TRUE(play.waitUntil([&] { return customer() == n && play.target("counter/ok") && play.inputOn(); }))
            << "customer " << n;
    }
    /// The guide's four steps: the tomato, its sign out again, the blueberry, and OK.
    void followStallGuide() {
        for (int step = 0; step < 4; ++step) {
            tapHand();
            play.wait(2.5f);
        }
    }
    void serve(std::initializer_list<Fruit> fruits) {
        for (const Fruit fruit : fruits) pick(fruit);
        pressOk();
    }
    void serveTheRest() {
        waitForCustomer(1);
        serve({HamiMelon});
        waitForCustomer(2);
        serve({Lemon});
        waitForCustomer(3);
        serve({Okra, Lemon});
        waitForCustomer(4);
        serve({Grape, Tomato});
    }
};

}  // namespace lumo
