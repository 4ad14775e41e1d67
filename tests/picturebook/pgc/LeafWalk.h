#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The leaf book played by a child: its pages, its answers and its way through, from the title page to the next
/// book's.
class LeafWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = 2;
    static constexpr int kCards = 4;
    /// The leaves that each plant of the quiz is missing, by their place in the strip.
    static inline const std::vector<std::vector<int>> kPlants{{6}, {0, 3}, {1, 3, 6}, {2, 4, 6}, {0, 2, 4, 5}};
    /// The slot of the right sign in each scene of the sign quiz.
    static constexpr std::array kRightSigns{0, 0, 1, 0, 1};

    /// Both games from the title page, each with its first-visit guide, to the stone.
    void playThrough() {
        chooseGame(1);
        for (int card = 0; card < kCards; ++card) watchCard(card);
        expectPageFinished();
        turnToQuiz();
        mendPlants(0, 1);
        dragLeaf(2);
        mendPlants(1);
        expectPageFinished();
        EXPECT_FALSE(DataManager::Ins().HasStone(kLevel));

        goOn();
        waitForPage(4);
        // The guide shows one story, and then the switch.
        watchStory(0);
        switchSide();
        watchSide();
        switchSide();
        watchStory(1);
        watchStory(2);
        expectPageFinished();
        turnToQuiz();
        for (int step = 0; step < 4; ++step) tapHand();
        chooseSign(1);
        pressOk();
        answerScenes(1);
        expectPageFinished();
        EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));
        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
    }

    /// Swings a card about its hinge, at the top left, by about `degrees` anticlockwise.
    void swingCard(int card, float degrees) {
        const std::string index = std::to_string(card);
        play.waitForTarget("grip" + index);
        const Vec2 hinge = part("card" + index)->position();
        const Vec2 from = part("grip" + index)->position();
        const float turn = glm::radians(degrees);
        const Vec2 arm = from - hinge;
        const Vec2 to = hinge + Vec2{arm.x * std::cos(turn) - arm.y * std::sin(turn),
                                     arm.x * std::sin(turn) + arm.y * std::cos(turn)};
        play.drag(play.toWindow(from), play.toWindow(to), 0.8f);
    }
    /// Opens a card and waits until its story has shut it again.
    void watchCard(int card) {
        swingCard(card, 100);
        play.wait(22);
    }

    void dragLeaf(int leaf, std::string_view onto = "dropZone") {
        const std::string button = "row/leafBtn" + std::to_string(leaf);
        play.waitForTarget(button);
        play.drag(at("leafBtn" + std::to_string(leaf)), at(onto), 0.8f);
        play.wait(0.6f);
    }
    void mendPlants(size_t first = 0, size_t end = kPlants.size()) {
        for (size_t plant = first; plant < end; ++plant) {
            for (const int leaf : kPlants[plant]) dragLeaf(leaf);
        }
    }

    void watchStory(int story) {
        play.tap("game/play" + std::to_string(story));
        play.wait(18);
    }
    void watchSide() {
        for (int story = 0; story < 3; ++story) watchStory(story);
    }
    void switchSide() {
        play.tap("switch/left");
        play.wait(1.5f);
    }

    void chooseSign(int slot) {
        play.tap("toggles/toggle" + std::to_string(slot));
        play.wait(1);
    }
    void pressOk() {
        play.tap("game/OKBtn");
        play.wait(0.7f);
    }
    void answerScenes(size_t first = 0) {
        for (size_t scene = first; scene < kRightSigns.size(); ++scene) {
            chooseSign(kRightSigns[scene]);
            pressOk();
        }
    }
};

}  // namespace lumo
