#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 44;
constexpr int kChoose = 45;
constexpr int kSenses = 46;
constexpr int kSenseQuiz = 47;
constexpr int kEmotions = 48;
constexpr int kEmotionQuiz = 49;

const std::vector kSenseAnswers{1, 2, 2, 2, 1};
/// The card that fits each situation.
const std::vector kEmotionAnswers{1, 4, 2, 3, 6, 5};
/// Where the answer card goes, in window pixels.
constexpr Vec2 kSlot{509, 697};
/// The shared cue of a card that does not fit.
constexpr char kAnswerError[] = "AnswerError";

class SensesTest : public TopicTest {
protected:
    // The senses.

    void tapSense(int no) {
        play.sounds.clear();
        play.tap("options/option" + std::to_string(no) + "/clickArea");
        play.waitForInput();
    }

    /// On the senses quiz the right answer has no shared cue of its own: the scene shows it.
    bool answerSense(int scene, int option) {
        play.tap(optionOf(scene, option));
        play.sounds.clear();
        press("btnAnsw");
        play.waitForInput();
        return !play.heard(kWrongSound);
    }

    // The emotions.

    static std::string emotion(int no) { return "options/option" + std::to_string(no) + "/clickArea"; }

    /// Taps an emotion and waits until its scene has been told.
    void showEmotion(int no) {
        play.sounds.clear();
        play.tap(emotion(no));
        play.waitForInput();
    }

    static std::string card(int no) { return "bottomCards/card" + std::to_string(no) + "/dragArea"; }

    /// Drags a card to `to` and waits until it is placed or back in the row.
    void dropCard(int no, Vec2 to) {
        play.sounds.clear();
        const Vec2 from = play.waitForTarget(card(no)).at;
        play.drag(from, to);
        play.waitForInput();
    }
};

TEST_F(SensesTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    waitForPage(kChoose);
    play.tap("imgG1");
    waitForPage(kSenses);
    followHandTo("option1/clickArea");
    play.waitForInput();
    for (int no = 2; no <= 5; ++no) tapSense(no);

    waitForPage(kSenseQuiz);
    for (const int option : {1, 2, 1}) followHandTo(optionOf(1, option));
    const Vec2 hand = waitForHand();
    EXPECT_TRUE(play.waitForTarget("btnAnsw").box.contains(hand));
    press("btnAnsw");
    play.waitForInput();
    for (int scene = 2; scene <= 5; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        EXPECT_FALSE(answerSense(scene, 3 - kSenseAnswers[scene - 1]));
        EXPECT_TRUE(answerSense(scene, kSenseAnswers[scene - 1]));
    }
    waitForQuizEnd();
    EXPECT_TRUE(play.heard("摸一摸椅子确认"));
    EXPECT_FALSE(saved().HasStone(LifeSE));
    goOn();

    waitForPage(kEmotions);
    followHandTo(emotion(1));
    play.waitForInput();
    for (int no = 2; no <= 6; ++no) showEmotion(no);

    waitForPage(kEmotionQuiz);
    followHandTo(card(1));
    play.waitForInput();
    EXPECT_TRUE(play.hand()) << "the hand shows the drag";
    dropCard(1, kSlot);
    for (int q = 2; q <= 6; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        const int right = kEmotionAnswers[q - 1];
        // A card of a later question, while there is one.
        if (q < 6) {
            dropCard(kEmotionAnswers[q], kSlot);
            EXPECT_TRUE(play.heard(kAnswerError));
        }
        dropCard(right, kSlot);
        EXPECT_FALSE(play.heard(kAnswerError));
    }
    waitForQuizEnd();
    EXPECT_TRUE(play.heard("新石头"));
    EXPECT_TRUE(saved().IsTopicGameOver(LifeSE));
    goOn();
    waitForPage(PageNo::kGameSelect);  // The last topic leads back to the choice of games.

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
    dropCard(2, kSlot);
    EXPECT_TRUE(play.heard(kAnswerError));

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

INSTANTIATE_TEST_SUITE_P(PageAndSeed, SensesMonkeyTest,
                         testing::Combine(testing::Range(kLoading, kEmotionQuiz + 1), testing::Range(1u, 3u)));

}  // namespace
}  // namespace lumo
