/*
 * Drives the senses topic page by page with the taps and drags of SensesWalk and checks what is
 * heard, which targets take input and what is saved. Apart from the full walk and the monkey runs,
 * a test first enters its page's tips event in the save, then opens the page and begins with steps
 * of its own instead of following the guide's hand. The walk's tap, answer and drop helpers clear
 * the recorded sounds as they go, so a sound check after one speaks of the last action alone.
 */
#include "support/TopicTest.h"
#include "topics/se/SensesWalk.h"

namespace lumo {
namespace {

class SensesTest : public TopicTestOf<SensesWalk> {};

TEST_F(SensesTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();

    play.restart();
    play.page(PageNo::kStone);
    EXPECT_TRUE(saved().HasStone(LifeSE));
}

TEST_F(SensesTest, EachSenseShowsItsTwoPlacesByTurnsAndThePageWaitsForAllFive) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_SE02);
    play.page(kSenses);
    for (const char* line : {"seeFlowers", "seeButterfly", "seeFlowers"}) {
        tapSense(1);
        EXPECT_TRUE(play.heard(line)) << line;
    }
    tapSense(3);
    EXPECT_TRUE(play.heard("smellFlowers"));
    // Seven taps by now, yet four different senses: 1, 3, 4 and 2. The wait gives the page time to
    // leave too early, as it would if it counted taps.
    for (const int no : {4, 2, 3}) tapSense(no);
    play.wait(3);
    EXPECT_EQ(play.app().page, kSenses);

    tapSense(5);
    waitForPage(kSenseQuiz);
    EXPECT_TRUE(play.heard("耶咦"));
}

TEST_F(SensesTest, ARightSenseHoldsInputUntilTheNextChildAsks) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_SE03);
    play.page(kSenseQuiz);
    EXPECT_FALSE(answerSense(1, 2));
    EXPECT_FALSE(play.heard(kRightSound));
    EXPECT_TRUE(play.target(optionOf(1, 1)));

    // These steps leave the sounds uncleared, so the last check covers everything since the wrong
    // answer was pressed.
    play.tap(optionOf(1, 1));
    press("btnAnsw");
    play.waitForInput();
    EXPECT_FALSE(play.target(optionOf(1, 1))) << "the solved scene took a tap";
    EXPECT_TRUE(play.target(optionOf(2, 1)));
    EXPECT_FALSE(play.heard(kRightSound));
}

TEST_F(SensesTest, TheRecordPlayerIsHeardOnceTheChildListens) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_SE03);
    play.page(kSenseQuiz);
    for (int scene = 1; scene <= 3; ++scene) EXPECT_TRUE(answerSense(scene, kSenseAnswers[scene - 1]));
    const auto playing = [] { return static_cast<bool>(Object::findInScene("envAnimRight")); };
    play.waitForTarget(optionOf(4, 1));
    EXPECT_FALSE(playing());

    // Option 2, the ear, is the right answer here. Option 1 is chosen last, so the confirmed
    // answer is wrong while the player must still be there.
    play.tap(optionOf(4, 2));
    play.waitForInput();
    EXPECT_TRUE(playing());
    play.tap(optionOf(4, 1));
    play.waitForInput();
    EXPECT_TRUE(playing()) << "choosing the eyes after the ear";
    play.sounds.clear();
    press("btnAnsw");
    play.waitForInput();
    EXPECT_TRUE(play.heard(kWrongSound));
    EXPECT_TRUE(playing());
}

TEST_F(SensesTest, EmotionsUnlockInTurnAndCanBeSeenAgain) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_SE04);
    play.page(kEmotions);
    play.waitForInput();
    play.sounds.clear();
    play.tap(play.waitForTarget(emotion(3)).at);
    play.wait(1);
    EXPECT_THAT(play.sounds, testing::IsEmpty()) << "a locked emotion";

    showEmotion(1);
    EXPECT_TRUE(play.heard("wSurprise"));
    EXPECT_TRUE(play.heard("whySurprise"));
    showEmotion(1);
    EXPECT_FALSE(play.heard("whySurprise")) << "the scene that has just been shown";
    for (const int no : {2, 3}) showEmotion(no);

    // Three emotions are seen, so 4 is next. If this repeat counted as a fourth, 5 would be open
    // and the tap below would be heard.
    showEmotion(2);
    EXPECT_TRUE(play.heard("whySad"));
    play.sounds.clear();
    play.tap(play.waitForTarget(emotion(5)).at);
    play.wait(1);
    EXPECT_FALSE(play.heard("wAngry")) << "seeing an emotion again unlocks nothing";

    for (const int no : {4, 5, 6}) showEmotion(no);
    waitForPage(kEmotionQuiz);
}

TEST_F(SensesTest, ACardCountsOnlyInItsPlaceAndTheRowClosesUp) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_SE05);
    play.page(kEmotionQuiz);
    play.waitForTarget(card(1));
    play.sounds.clear();
    play.tap("quseArea/clickArea");
    EXPECT_TRUE(play.heard("audio/game/SE/G2Q/开心"));

    const Vec2 rest = play.target(card(1))->at;
    dropCard(1, {100, 400});
    EXPECT_TRUE(play.heard(kAnswerError)) << "the right card outside its place";
    EXPECT_EQ(play.waitForTarget(card(1)).at, rest);

    play.tap(card(2));
    play.waitForInput();
    EXPECT_TRUE(play.heard("惊喜"));
    // Card 2 answers the third question, not the first, so the slot must refuse it now.
    dropCard(2, kSlot);
    EXPECT_TRUE(play.heard(kAnswerError));

    // Measured while the row is whole. Once 1, 4 and 2 are gone, cards 3, 5 and 6 must stand in
    // the first three of these places, in that order.
    std::vector<Vec2> places;
    for (int no = 1; no <= 6; ++no) places.push_back(play.target(card(no))->at);
    for (const int right : {1, 4, 2}) dropCard(right, kSlot);
    for (const int gone : {1, 2, 4}) EXPECT_FALSE(play.target(card(gone)));
    for (int place = 0; const int left : {3, 5, 6}) {
        EXPECT_EQ(play.waitForTarget(card(left)).at, places[place++]) << "card " << left;
    }
}

TEST_F(SensesTest, TheEmotionQuizCanBePlayedAgain) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_SE05);
    play.page(kEmotionQuiz);
    for (const int right : kEmotionAnswers) dropCard(right, kSlot);
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeSE, kSecondQuiz));
    replay();
    // Six cards in the row again, and card 1 fitting, show that the quiz is back at its first
    // question.
    for (int no = 1; no <= 6; ++no) play.waitForTarget(card(no));
    dropCard(1, kSlot);
    EXPECT_FALSE(play.heard(kAnswerError));
    EXPECT_FALSE(play.target(card(1)));
}

class SensesMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(SensesMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 240, seed);
}

// Range leaves out its end, hence the + 1: pages 44 to 49 with seeds 1 and 2 make 12 runs.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, SensesMonkeyTest,
                         testing::Combine(testing::Range(SensesWalk::kLoading, SensesWalk::kEmotionQuiz + 1),
                                          testing::Range(1u, 3u)));

}  // namespace
}  // namespace lumo
