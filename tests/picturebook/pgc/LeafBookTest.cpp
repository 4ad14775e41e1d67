#include <fstream>

#include "engine/ui/Toggle.h"
#include "picturebook/pgc/LeafWalk.h"
#include "picturebook/pgc/LifePGCSounds.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class LeafBook : public PictureBookTestOf<LeafWalk> {
protected:
    float cardAngle(int card) const { return part("card" + std::to_string(card))->rotation; }
    /// Whether a shut card shows the tick of a card that has been opened.
    bool ticked(int card) const { return part("card" + std::to_string(card) + "/done")->color.a > 0.9f; }
};

TEST_F(LeafBook, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
    playThrough();
}

// A power cut or a kill may leave any save on the disk. Started from each, the app shows the level menu, which forgets
// the quizzes of a finished book, with no less than the save before it held.
TEST_F(LeafBook, NoSaveOnTheWayToTheStoneLeavesLessProgressThanTheOneBefore) {
    std::vector<std::string> saves;
    play.platform().storage().watcher = [&](const std::string& name, std::string_view content) {
        if (name == DataManager::kFileName) saves.emplace_back(content);
    };
    play.book(kLevel, 0);
    playThrough();
    play.platform().storage().watcher = nullptr;
    ASSERT_FALSE(saves.empty());

    const int firstQuiz = kLevel * 10 + 3;
    const int lastQuiz = kLevel * 10 + 5;
    // What older versions could leave: the last quiz saved, and not yet the stone that it earned.
    const std::vector<std::vector<std::string>> journeys{
        saves,
        {R"({"TopicLevelOverList":[)" + std::to_string(firstQuiz) + R"(],"AgreeService":true})",
         R"({"TopicLevelOverList":[)" + std::to_string(firstQuiz) + "," + std::to_string(lastQuiz) +
             R"(],"AgreeService":true})"},
    };
    // The book's stone counts for more than both quizzes.
    const auto progress = [](const UserData& data) {
        const auto holds = [](const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; };
        return holds(data.stoneList, kLevel)
                   ? 3
                   : holds(data.TopicLevelOverList, firstQuiz) + holds(data.TopicLevelOverList, lastQuiz);
    };
    for (const auto& journey : journeys) {
        for (size_t at = 1; at < journey.size(); ++at) {
            const UserData before = UserData::fromJson(journey[at - 1]);
            const UserData saved = UserData::fromJson(journey[at]);
            if (saved.TopicLevelOverList == before.TopicLevelOverList && saved.stoneList == before.stoneList) continue;
            std::ofstream(data / DataManager::kFileName) << journey[at];
            play.restart();
            play.page(5);
            play.wait(1);
            const UserData& now = DataManager::Ins().userData;
            EXPECT_GE(now.stoneList.size(), before.stoneList.size()) << journey[at];
            EXPECT_GE(progress(now), progress(before)) << journey[at];
        }
    }
}

TEST_F(LeafBook, CardsOpenOnlyWhenSwungFarEnoughAndTheLastToShutEndsThePage) {
    play.book(kLevel, 2);
    waitForHand();
    EXPECT_FALSE(play.target("grip1")) << "the guide frees only the first card";
    swingCard(0, 10);
    play.wait(1);
    EXPECT_EQ(cardAngle(0), 0) << "a small swing falls shut";
    EXPECT_FALSE(play.heard("needle1"));

    swingCard(0, 100);
    play.wait(1);
    EXPECT_NEAR(cardAngle(0), 120, 0.5f);
    // Another card's swing shuts the open one.
    swingCard(1, 100);
    play.wait(1);
    EXPECT_EQ(cardAngle(0), 0);
    play.wait(22);
    EXPECT_EQ(cardAngle(1), 0) << "its story's end shuts a card";
    EXPECT_TRUE(play.heard("fan3"));
    EXPECT_TRUE(ticked(0) && ticked(1));
    EXPECT_FALSE(ticked(2) || ticked(3));

    watchCard(2);
    watchCard(0);
    swingCard(3, 100);
    play.wait(4);
    EXPECT_FALSE(over()) << "not while a card is open";
    expectPageFinished();

    play.key(InputEvent::Key::Space);
    play.wait(0.1f);
    EXPECT_FALSE(over());
    EXPECT_FALSE(ticked(0)) << "played again, the cards start unopened";
    for (int card = 0; card < kCards; ++card) watchCard(card);
    expectPageFinished();
}

TEST_F(LeafBook, LeavesFillOnlyTheirOwnOutlinesAndCountOnce) {
    play.book(kLevel, 3);
    const Vec2 guided = waitForHand();
    EXPECT_LT(glm::distance(guided, at("leafBtn6")), 20);
    EXPECT_FALSE(play.target("row/leafBtn0")) << "the guide frees only the leaf it points at";
    mendPlants(0, 1);

    dragLeaf(1);
    EXPECT_TRUE(play.heard("tryAgain3")) << "a needle is no heart, nor a hand";
    dragLeaf(0);
    play.waitForTarget("row/leafBtn3");
    EXPECT_FALSE(play.target("row/leafBtn0")) << "a placed leaf starts no drag";
    play.drag(at("leafBtn0"), at("dropZone"), 0.8f);
    play.wait(6);
    EXPECT_FALSE(play.heard("done1")) << "nor is it counted again";
    dragLeaf(3);
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("done1"); }));

    mendPlants(2);
    expectPageFinished();
    EXPECT_FALSE(play.target("row/leafBtn6"));
    replay();
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("appear0"); }));
    mendPlants();
    expectPageFinished();
}

TEST_F(LeafBook, WorkPageEndsWhenBothSidesHaveBeenWatched) {
    play.book(kLevel, 4);
    tapHand();
    play.wait(18);
    EXPECT_TRUE(play.heard("food0c"));
    // The guide's last step: the switch.
    EXPECT_FALSE(play.target("game/play1")) << "the guide's next step is the switch";
    tapHand();
    play.wait(1.5f);
    EXPECT_EQ(part("stage0")->component<Animator>()->getInteger(AnimatorValue::isRightInt), 1);

    // The running story's button pauses it, and a second tap lets it go on.
    play.tap("game/play0");
    play.wait(3);
    play.tap("game/play0");
    const Ref<Animator> story = part("stage0")->component<Animator>();
    const float pausedAt = story->progress();
    play.wait(2);
    EXPECT_EQ(story->progress(), pausedAt);
    EXPECT_FALSE(play.heard("food1c"));
    play.tap("game/play0");
    play.wait(15);
    EXPECT_TRUE(play.heard("food1c"));
    watchStory(0);
    watchStory(1);
    EXPECT_TRUE(play.heard("shade1c"));
    EXPECT_FALSE(over());
    watchStory(2);
    switchSide();
    watchStory(1);
    EXPECT_FALSE(over()) << "a story watched twice counts once";
    watchStory(2);
    expectPageFinished();
}

TEST_F(LeafBook, SignQuizWantsTheRightSignAndTakesNoMoreAfterTheLast) {
    play.book(kLevel, 5);
    // The first sign, the second, the first again, and OK.
    for (int step = 0; step < 4; ++step) tapHand();
    play.wait(5);
    EXPECT_TRUE(play.heard("right0"));

    pressOk();
    EXPECT_FALSE(play.heard("AnswerError")) << "OK with no sign chosen does nothing";
    chooseSign(1);
    pressOk();
    play.wait(4);
    EXPECT_TRUE(play.heard("wrong1"));
    EXPECT_TRUE(play.heard("AnswerError"));
    EXPECT_FALSE(part("toggle1")->component<Toggle>()->isOn()) << "a wrong answer clears the choice";

    answerScenes(1);
    EXPECT_TRUE(play.waitUntil([] { return over(); }));
    EXPECT_FALSE(play.target("toggles/toggle0")) << "no sixth scene";
    EXPECT_FALSE(play.target("game/OKBtn"));
    expectPageFinished();

    play.sounds.clear();
    replay();
    play.waitForTarget("toggles/toggle0");
    EXPECT_TRUE(play.heard("PGC/question"));
    EXPECT_TRUE(part("scene0")->activeSelf());
    answerScenes();
    expectPageFinished();
}

TEST_F(LeafBook, ClipRelaysPlayTheBooksSounds) {
    play.book(kLevel, 5);
    play.waitForTarget("toggles/toggle0");
    const Ref<PGCAnimAction03> relay = part("scenes")->add<PGCAnimAction03>();
    play.sounds.clear();
    relay->onClipCall("playSoundLoop", static_cast<float>(LifePGCSoundType::LifePGC05_level3bg));
    relay->onClipCall("playSoundLoop", static_cast<float>(LifePGCSoundType::LifePGC05_level3bg));
    EXPECT_EQ(std::ranges::count(play.sounds, "audio/anim/pgc.cicadas"), 1) << "once until the latch is cleared";
    relay->onClipCall("switchToPlaySoundLoop", 0);
    relay->onClipCall("playSoundLoop", static_cast<float>(LifePGCSoundType::LifePGC05_level3bg));
    EXPECT_EQ(std::ranges::count(play.sounds, "audio/anim/pgc.cicadas"), 2);

    relay->onClipCall("playFinish", 0);
    EXPECT_TRUE(play.heard("tryAgain3"));
    relay->onClipCall("onPlayLevel", 5);
    relay->onClipCall("playFinishLast", 0);
    EXPECT_TRUE(play.heard("growIn"));
    EXPECT_TRUE(play.heard("leafCheer"));
}

class LeafBookPage : public LeafBook, public testing::WithParamInterface<int> {};

TEST_P(LeafBookPage, SurvivesTheMonkey) {
    play.book(kLevel, GetParam());
    expectPageSurvivesMonkey(90);
}

INSTANTIATE_TEST_SUITE_P(GamePages, LeafBookPage, testing::Range(2, 6));

}  // namespace
}  // namespace lumo
