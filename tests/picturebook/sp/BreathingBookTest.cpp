/*
 * Plays the breathing book's game pages in a whole app that each test launches afresh, so a page
 * first leads through its guide and only then plays freely. The steps come from BreathingWalk; the
 * tests add what a straight play-through passes by, such as partial answers, replays and random
 * input. The list of sounds heard is the main evidence of what the app did, so it is cleared
 * before an action whose sound is to be judged.
 */
#include "picturebook/sp/BreathingWalk.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class BreathingBookTest : public PictureBookTestOf<BreathingWalk> {
protected:
    // Counts the matching entries since the last clearing, so that a test can demand exactly one.
    int timesHeard(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            play.sounds, [&](const std::string& s) { return s.find(part) != std::string::npos; }));
    }
};

TEST_F(BreathingBookTest, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
    playThrough();
}

TEST_F(BreathingBookTest, ASceneCanBePlayedAgainOnceItsBreathHasEnded) {
    play.book(kLevel, 2);
    for (int step = 0; step < 3; ++step) tapHand();
    play.wait(8);
    for (int round = 0; round < 2; ++round) {
        // Otherwise the sound of the round before would satisfy heard() even if the button did
        // nothing.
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
    // The guide has answered stage 0, so the pops below belong to stage 1, which wants bubbles 0,
    // 2 and 4.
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
    // This pops 0, 2 and 4 afresh. If bubble 1 still counted, the answer would be 0, 1, 2, 4 and
    // be refused.
    EXPECT_TRUE(confirmGases(kGases[1])) << "the earlier pops are forgotten";
}

TEST_F(BreathingBookTest, EachQuizTakesNoMoreAnswersAfterItsLastUntilReplay) {
    play.book(kLevel, 3);
    for (int step = 0; step < 4; ++step) tapHand();
    play.wait(4);
    // Stage 0 was the guide's. A refused answer ends the test, as the later sets would then meet
    // the wrong stage.
    for (size_t stage = 1; stage < kGases.size(); ++stage) ASSERT_TRUE(confirmGases(kGases[stage])) << stage;
    EXPECT_FALSE(play.target("OKBtn"));
    EXPECT_FALSE(play.target("bubble"));
    expectPageFinished();
    replay();
    // A replay has no guide, so stage 0 is answered here too.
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
    // Six steps bring reel 1 from 17 to 9, so the reels read 17, 9, 17 and lack the 1.
    EXPECT_FALSE(confirmCards());
    // The lamb's level uses two reels; the third stays shut.
    setReels(0);
    // The steps for reel 1 were again counted from its first card, which relies on the refused
    // answer having put it back there.
    ASSERT_TRUE(confirmCards());
    setReels(1);
    ASSERT_TRUE(confirmCards());
    // Without this wait the third reel might be missing only because input is still held.
    play.waitForInput();
    EXPECT_FALSE(play.target("window2/reel"));
    setReels(2);
    EXPECT_TRUE(confirmCards());
}

TEST_F(BreathingBookTest, EveryPageSurvivesTheMonkey) {
    for (int page = 2; page <= 5; ++page) {
        play.book(kLevel, page);
        // A failure here does not stop the loop: the next page still runs, in the same app and
        // with the progress made so far.
        expectPageSurvivesMonkey(page % 2 == 0 ? 240 : 180);
    }
}

}  // namespace
}  // namespace lumo
