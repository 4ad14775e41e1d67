#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The seed book played by a child: its pages, its answers and its way through, from the title page to the next
/// book's.
class SeedWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = 1;

    /// Both games from the title page, each with its first-visit guide, to the stone.
    void playThrough() {
        chooseGame(1);
        growSeeds();
        expectPageFinished();
        turnToQuiz();
        findPlants(5);
        expectPageFinished();
        goOn();
        waitForPage(4);
        watchJourneys();
        expectPageFinished();
        turnToQuiz();
        EXPECT_FALSE(DataManager::Ins().HasStone(kLevel));
        sortSeeds("wind");
        expectPageFinished();
        EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));
        EXPECT_EQ(play.errors, std::vector<std::string>{});
        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
    }

    void growSeeds() {
        tapHand();
        for (const char* seed : {"corn/seedBtn", "sunflower/seedBtn", "grass/seedBtn"}) play.tap(seed);
    }

    void findPlants(int count) {
        for (int i = 0; i < count; ++i) play.tap("bubble0");
    }

    void watchJourneys() {
        tapHand();
        tapHand();
        play.tap("water/kuang");
        play.tap("land/kuang");
    }

    void dropSeed(int seed, std::string_view frame) {
        const std::string handle = "slot" + std::to_string(seed) + "/handle";
        play.waitForTarget(handle);
        play.wait(0.6f);
        play.drag(handle, at(frame));
        play.wait(0.5f);
    }

    /// Never scrolls: the tray has to bring each seed into view.
    void sortSeeds(std::string_view cattail) {
        const std::array<std::string_view, 10> frames{"wind",  "water", "land",  "land", "wind",
                                                      "water", "land",  cattail, "wind", "land"};
        for (int seed = 0; seed < std::ssize(frames); ++seed) dropSeed(seed, frames[seed]);
    }
};

}  // namespace lumo
