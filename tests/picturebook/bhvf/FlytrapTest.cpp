#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class FlytrapTest : public PictureBookTest {
protected:
    bool offered(std::string_view control) {
        play.waitForInput();
        return play.target(control).has_value();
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

TEST_F(FlytrapTest, PlaysFromTitleToStoneAndLeadsBackToTheMainBook) {
    play.book(LifeBHVF, 0);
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

TEST_F(FlytrapTest, AChoiceDuringTheDropInIsNotOverlaidByIt) {
    play.book(LifeBHVF, 2);
    tapHand();
    play.wait(5);
    EXPECT_FALSE(play.heard("bhvf.choose"));
    EXPECT_FALSE(play.target("btnWood"));
}

TEST_F(FlytrapTest, OnlyARightOKAdvancesThePredictionsAndTheyCanBeReplayed) {
    play.book(LifeBHVF, 3);
    for (int step = 0; step < 3; ++step) tapHand();
    play.wait(1);
    EXPECT_FALSE(offered("OKBtn")) << "while the next scene slides in";
    EXPECT_FALSE(confirm()) << "the last scene's sign is forgotten";
    play.tap("pill/text");
    predictAll(1);
    expectPageFinished();
    EXPECT_FALSE(offered("sign0"));

    replay();
    predictAll();
    expectPageFinished();
}

TEST_F(FlytrapTest, AFilmPausesAndGoesOn) {
    play.book(LifeBHVF, 4);
    tapHand();
    tapHand();
    play.tap("play1");
    play.wait(1);
    play.tap("play1");
    play.wait(30);
    EXPECT_FALSE(play.heard("bhvf.facing1"));
    play.sounds.clear();
    play.tap("play1");
    play.wait(15);
    EXPECT_TRUE(play.heard("bhvf.free1"));
    EXPECT_FALSE(play.heard("bhvf.comes1")) << "it does not start again";
}

TEST_F(FlytrapTest, TheEmptyTrapTakesEitherPattern) {
    play.book(LifeBHVF, 5);
    playPuzzles();
    replay();
    for (const char* rows : {"-----U", "--U-U-U-U", "L-L-L-L-L", "-L-LUL-L-", "LULULULUL"}) {
        EXPECT_TRUE(setTeeth(rows)) << rows;
    }
    expectPageFinished();
}

TEST_F(FlytrapTest, EveryPageSurvivesTheMonkey) {
    for (int page = 2; page <= 5; ++page) {
        play.book(LifeBHVF, page);
        expectPageSurvivesMonkey(page == 2 ? 400 : 180);
    }
}

}  // namespace
}  // namespace lumo
