#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The flytrap book played by a child: its pages, its answers and its way through, from the title page back to the
/// main book.
class FlytrapWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = LifeBHVF;

    /// Both games from the title page, each with its first-visit guide, to the stone and back to the main book's
    /// page of the animal-birth topic.
    void playThrough() {
        chooseGame(1);
        playWoodAndFly();
        turnToQuiz();
        playPredictions();
        goOn();
        waitForPage(4);
        playTeethFilms();
        turnToQuiz();
        playPuzzles();
        EXPECT_TRUE(DataManager::Ins().HasStone(LifeBHVF));

        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return !play.inGameScene(); }));
        EXPECT_EQ(play.app().page, 8);
    }

    /// Presses OK and tells whether the answer was taken as right.
    bool confirm() {
        play.sounds.clear();
        play.tap("OKBtn");
        play.wait(1);
        return play.heard("BHVF/right") || play.heard("teethFit");
    }

    bool predict(int sign) {
        play.tap("sign" + std::to_string(sign));
        return confirm();
    }

    void predictAll(size_t from = 0) {
        constexpr std::array kSigns{0, 0, 1, 2, 0};
        for (size_t scene = from; scene < kSigns.size(); ++scene) EXPECT_TRUE(predict(kSigns[scene])) << scene;
    }

    /// Taps a slot for each U and L.
    bool setTeeth(std::string_view rows) {
        for (size_t row = 0; row < rows.size(); ++row) {
            if (rows[row] != '-') play.tap((rows[row] == 'U' ? "upper/slot" : "lower/slot") + std::to_string(row));
        }
        return confirm();
    }

    void playWoodAndFly() {
        waitForHand();
        EXPECT_FALSE(offered("btnFly"));
        for (int step = 0; step < 3; ++step) tapHand();
        EXPECT_FALSE(recorded(LifeBHVF, 2));
        for (const char* button : {"btnFly", "btnFlyStep2", "btnFlyStep3"}) play.tap(button);
        expectPageFinished();
    }

    void playPredictions() {
        for (int step = 0; step < 3; ++step) tapHand();
        EXPECT_FALSE(predict(2));
        EXPECT_FALSE(confirm()) << "no sign is chosen";
        predictAll(1);
        expectPageFinished();
    }

    void playTeethFilms() {
        tapHand();
        tapHand();
        for (const char* button : {"play0", "play1", "play2", "switch/right", "play1", "play2"}) {
            EXPECT_FALSE(recorded(LifeBHVF, 4));
            play.tap(button);
            play.wait(16);
        }
        expectPageFinished();
    }

    void playPuzzles() {
        tapHand();
        tapHand();
        EXPECT_FALSE(setTeeth("--U"));
        EXPECT_TRUE(play.heard("teethGap"));
        EXPECT_FALSE(setTeeth("-U--U-U-U"));
        EXPECT_TRUE(play.heard("teethClash"));
        for (const char* rows : {"-U", "L-L-L-L-L", "-L-LUL-L-", "ULULULULU"}) EXPECT_TRUE(setTeeth(rows)) << rows;
        expectPageFinished();
    }
};

}  // namespace lumo
