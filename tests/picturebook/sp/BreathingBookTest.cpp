#include "support/PictureBookTest.h"

namespace lumo {
namespace {

constexpr int kLevel = 4;

/// The growing machine's cards, by level, and what each level's subject needs.
const std::vector<std::vector<int>> kCards{{17, 4, 16, 5, 23, 1, 9, 14, 18, 11}, {17, 4, 13, 5, 8, 1, 9, 19, 25, 20},
                                           {10, 21, 9, 6, 26, 8, 3, 22, 27, 23}, {17, 4, 16, 5, 24, 1, 9, 14, 15, 7},
                                           {17, 4, 11, 5, 2, 1, 9, 20, 22, 7},   {10, 0, 9, 18, 26, 6, 19, 16, 12, 3}};
const std::vector<std::vector<int>> kNeeds{{17, 9, 1}, {17, 9, 1}, {27, 21}, {17, 1, 9}, {17, 1, 9}, {0, 18}};
/// The bubbles that the breathing machine's five stages want popped.
const std::vector<std::vector<int>> kGases{{0, 2, 4}, {0, 2, 4}, {1, 3, 5}, {1, 3, 5}, {0, 1, 2, 3, 4, 5}};

class BreathingBookTest : public PictureBookTest {
protected:
    /// A card's height on the window.
    float pitch() const { return std::abs(play.toWindow({0, 2.82f}).y - play.toWindow({0, 0}).y); }

    bool offered(std::string_view control) {
        play.waitForInput();
        return play.target(control).has_value();
    }
    int timesHeard(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            play.sounds, [&](const std::string& s) { return s.find(part) != std::string::npos; }));
    }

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

TEST_F(BreathingBookTest, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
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
    // Whatever the next book logs is its own tests' business.
    play.errors.clear();
}

TEST_F(BreathingBookTest, ASceneCanBePlayedAgainOnceItsBreathHasEnded) {
    play.book(kLevel, 2);
    for (int step = 0; step < 3; ++step) tapHand();
    play.wait(8);
    for (int round = 0; round < 2; ++round) {
        play.sounds.clear();
        play.tap("playBtn");
        play.wait(1);
        EXPECT_TRUE(play.heard("SP/scene")) << "the plants breathe again " << round;
        play.wait(7);
    }
    play.tap("switches/toggle2");
    for (int round = 0; round < 2; ++round) {
        play.sounds.clear();
        play.tap("playBtn");
        play.wait(1);
        EXPECT_TRUE(play.heard("SP/scene")) << round;
        play.wait(16);
    }
}

TEST_F(BreathingBookTest, TheBreathingMachineJudgesOnlyWhatWasPopped) {
    play.book(kLevel, 3);
    for (int step = 0; step < 4; ++step) tapHand();
    play.wait(8);

    // Too few, none wrong: the missing bubble shakes, and the popped ones stay popped.
    pop(0);
    play.sounds.clear();
    play.tap("OKBtn");
    play.wait(1);
    EXPECT_EQ(timesHeard("thinkAgain"), 1);
    EXPECT_FALSE(offered("bubble0/input"));
    EXPECT_TRUE(offered("bubble2/input"));

    // One wrong: everything is sucked back, and nothing can be popped until the new bubbles are out.
    pop(1);
    play.tap("OKBtn");
    play.wait(0.7f);
    EXPECT_FALSE(play.inputOn());
    EXPECT_TRUE(offered("bubble0/input")) << "blown out anew";
    EXPECT_TRUE(confirmGases(kGases[1])) << "the earlier pops are forgotten";
}

TEST_F(BreathingBookTest, EachQuizTakesNoMoreAnswersAfterItsLastUntilReplay) {
    play.book(kLevel, 3);
    for (int step = 0; step < 4; ++step) tapHand();
    play.wait(4);
    for (size_t stage = 1; stage < kGases.size(); ++stage) ASSERT_TRUE(confirmGases(kGases[stage])) << stage;
    EXPECT_FALSE(play.target("OKBtn"));
    EXPECT_FALSE(play.target("bubble"));
    expectPageFinished();
    replay();
    for (const auto& gases : kGases) EXPECT_TRUE(confirmGases(gases));
    expectPageFinished();

    play.book(kLevel, 5);
    growEverything();
    EXPECT_FALSE(play.target("OKBtn"));
    EXPECT_FALSE(play.target("reel"));
    replay();
    for (int level = 0; level < std::ssize(kNeeds); ++level) {
        setReels(level);
        EXPECT_TRUE(confirmCards()) << level;
    }
    expectPageFinished();
}

TEST_F(BreathingBookTest, TheGrowingMachineWantsEveryNeedOnce) {
    play.book(kLevel, 5);
    growEverything();
    replay();
    // Water twice and sunlight: the carbon dioxide is missing.
    spin(1, 6);
    EXPECT_FALSE(confirmCards());
    // The lamb's level uses two reels; the third stays shut.
    setReels(0);
    ASSERT_TRUE(confirmCards());
    setReels(1);
    ASSERT_TRUE(confirmCards());
    play.waitForInput();
    EXPECT_FALSE(play.target("window2/reel"));
    setReels(2);
    EXPECT_TRUE(confirmCards());
}

TEST_F(BreathingBookTest, EveryPageSurvivesTheMonkey) {
    for (int page = 2; page <= 5; ++page) {
        play.book(kLevel, page);
        expectPageSurvivesMonkey(page % 2 == 0 ? 240 : 180);
    }
}

}  // namespace
}  // namespace lumo
