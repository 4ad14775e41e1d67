#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The breathing book played by a child: its pages, its answers and its way through, from the title page to the next
/// book's.
class BreathingWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = 4;

    /// The growing machine's cards, by level, and what each level's subject needs.
    static inline const std::vector<std::vector<int>> kCards{
        {17, 4, 16, 5, 23, 1, 9, 14, 18, 11}, {17, 4, 13, 5, 8, 1, 9, 19, 25, 20},
        {10, 21, 9, 6, 26, 8, 3, 22, 27, 23}, {17, 4, 16, 5, 24, 1, 9, 14, 15, 7},
        {17, 4, 11, 5, 2, 1, 9, 20, 22, 7},   {10, 0, 9, 18, 26, 6, 19, 16, 12, 3}};
    static inline const std::vector<std::vector<int>> kNeeds{{17, 9, 1}, {17, 9, 1}, {27, 21},
                                                             {17, 1, 9}, {17, 1, 9}, {0, 18}};
    /// The bubbles that the breathing machine's five stages want popped.
    static inline const std::vector<std::vector<int>> kGases{
        {0, 2, 4}, {0, 2, 4}, {1, 3, 5}, {1, 3, 5}, {0, 1, 2, 3, 4, 5}};

    /// Both games from the title page, each with its first-visit guide, to the stone.
    void playThrough() {
        chooseGame(1);
        exploreScenes(17);
        expectPageFinished();
        turnToQuiz();
        feedTheActors();
        goOn();
        waitForPage(4);
        exploreScenes(22);
        expectPageFinished();
        turnToQuiz();
        growEverything();
        EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));

        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
    }

    /// A card's height on the window.
    float pitch() const { return std::abs(play.toWindow({0, 2.82f}).y - play.toWindow({0, 0}).y); }

    // Page 2 and page 4: a scene chosen and played.
    void playScene(int scene, float lasts) {
        play.tap("switches/toggle" + std::to_string(scene));
        play.tap("playBtn");
        play.wait(lasts);
    }

    void exploreScenes(float together) {
        tapHand();
        tapHand();
        tapHand();
        EXPECT_FALSE(recorded(kLevel, play.app().page)) << "one scene is not all";
        playScene(1, 10);
        playScene(2, together);
    }

    // Page 3.
    void pop(int bubble) { play.tap("bubbles/bubble" + std::to_string(bubble) + "/input"); }
    bool confirmGases(const std::vector<int>& bubbles) {
        for (const int bubble : bubbles) pop(bubble);
        play.sounds.clear();
        play.tap("OKBtn");
        play.wait(6);
        return play.heard("TakesIn") || play.heard("TavotVoice");
    }

    void feedTheActors() {
        for (int step = 0; step < 4; ++step) tapHand();
        play.wait(4);
        EXPECT_TRUE(play.heard("pineTakesIn"));
        EXPECT_FALSE(confirmGases({1})) << "the corn takes in no oxygen";
        EXPECT_TRUE(play.heard("thinkAgain"));
        for (size_t stage = 1; stage < kGases.size(); ++stage) EXPECT_TRUE(confirmGases(kGases[stage])) << stage;
        expectPageFinished();
    }

    // Page 5.
    void spin(int reel, int steps) {
        const Vec2 window = at("window" + std::to_string(reel));
        const float step = pitch();
        while (steps > 0) {
            const int now = std::min(steps, 2);
            // From low in the window, which is hardly taller than a card.
            const Vec2 from = window + Vec2{0, step * 0.4f};
            play.drag(from, from - Vec2{0, step * static_cast<float>(now)}, 0.4f);
            play.wait(0.5f);
            steps -= now;
        }
    }

    /// Spins every reel that the level uses to the card it needs, in order.
    void setReels(int level) {
        for (int reel = 0; reel < std::ssize(kNeeds[level]); ++reel) {
            play.waitForInput();
            const auto& cards = kCards[level];
            const int steps = static_cast<int>(std::ranges::find(cards, kNeeds[level][reel]) - cards.begin());
            if (steps == 0) {
                const Vec2 window = at("window" + std::to_string(reel));
                play.drag(window, window - Vec2{0, pitch() / 3}, 0.3f);
                play.wait(0.5f);
            }
            spin(reel, steps);
        }
    }

    bool confirmCards() {
        play.sounds.clear();
        play.tap("OKBtn");
        play.wait(5.5f);
        return play.heard("SP/solved");
    }

    void growEverything() {
        waitForHand();
        setReels(0);
        tapHand();
        play.wait(5.5f);
        EXPECT_TRUE(play.heard("SP/solved"));
        EXPECT_FALSE(confirmCards()) << "three cards of water";
        for (int level = 1; level < std::ssize(kNeeds); ++level) {
            setReels(level);
            EXPECT_TRUE(confirmCards()) << level;
        }
        expectPageFinished();
    }
};

}  // namespace lumo
