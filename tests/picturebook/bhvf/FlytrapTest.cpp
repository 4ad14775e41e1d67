/*
 * Plays the flytrap book once from end to end with its walk, then uses the walk's single steps to
 * try what that straight way leaves out: early taps, wrong or missing answers, a paused film,
 * other solutions and random input.
 */
#include "picturebook/bhvf/FlytrapWalk.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class FlytrapTest : public PictureBookTestOf<FlytrapWalk> {};

TEST_F(FlytrapTest, PlaysFromTitleToStoneAndLeadsBackToTheMainBook) {
    play.book(LifeBHVF, 0);
    playThrough();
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
    // The three guide taps have already solved scene 0, so OK without a new sign must fail, and
    // `predictAll` goes on from scene 1.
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
    // The second tap paused the film, so even 30 seconds must not bring its next line.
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
    // A letter's place is its slot: `-----U` taps only upper slot 5. The last row begins with L,
    // where the walk's own solution begins with U, and both must fit.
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
