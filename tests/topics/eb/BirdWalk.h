#pragma once

#include "support/TopicSteps.h"

namespace lumo {

/// The bird topic played by a child: its pages, its answers and its way through, from the loading page to the next
/// topic's.
class BirdWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 14;
    static constexpr int kChoose = 15;
    static constexpr int kBody = 16;
    static constexpr int kDressQuiz = 17;
    static constexpr int kBeaks = 18;
    static constexpr int kBeakQuiz = 19;
    static constexpr int kNextTopic = 20;

    /// The right part on each tab of each bird.
    static constexpr std::array<std::array<int, 4>, 5> kRightParts{
        {{2, 3, 3, 3}, {1, 2, 3, 2}, {1, 2, 2, 2}, {2, 1, 1, 3}, {2, 3, 1, 3}}};

    /// Both games from the loading page, each with its first-visit guide and a wrong answer on the way, to the stone.
    void playThrough() {
        waitForPage(kChoose);
        play.tap("imgG1");
        waitForPage(kBody);

        followHandTo("card1");
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_EB02));
        EXPECT_TRUE(play.waitUntil([&] { return play.heard("eb.beakCrack"); }));
        for (const int card : {2, 3, 3}) tapCard(card);
        play.waitForInput();
        EXPECT_EQ(play.app().page, kBody) << "a card is still unseen";
        tapCard(4);
        EXPECT_TRUE(play.waitUntil([&] { return play.heard("eb.wingsFly"); }));
        waitForPage(kDressQuiz);

        dressByTheGuide();
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_EB03));
        EXPECT_TRUE(play.heard("eb.why1"));
        EXPECT_FALSE(dress(2, {2, 1, 1, 1})) << "a duck's beak, an ostrich's feathers, a bird's legs and wings";
        EXPECT_TRUE(dress(2, kRightParts[1]));
        for (int bird = 3; bird <= 5; ++bird) EXPECT_TRUE(dress(bird, kRightParts[bird - 1])) << bird;
        waitForQuizEnd();
        EXPECT_TRUE(saved().isQGameOver(LifeEB, kFirstQuiz));
        goOn();
        waitForPage(kBeaks);

        followHandTo(playButton(1, 1));
        play.waitForInput();
        followHandTo("switchBar/btnLeft");
        play.waitForInput();
        for (int page = 2; page <= 5; ++page) {
            for (int scene = page == 5 ? 2 : 1; scene <= 4; ++scene) watch(page == 5 ? 1 : page, scene);
            if (page < 5) nextBeak();
        }
        waitForPage(kBeakQuiz);

        followHandTo(beak(1, 2));
        followHandTo("scene1/btnAnsw");
        play.waitForInput();
        EXPECT_FALSE(tryBeak(2, 1));
        for (const auto& [scene, right] : std::vector<std::pair<int, int>>{{2, 3}, {3, 1}, {4, 4}, {5, 2}}) {
            EXPECT_TRUE(tryBeak(scene, right)) << scene;
        }
        waitForQuizEnd();
        EXPECT_TRUE(saved().HasStone(LifeEB));
        goOn();
        waitForPage(kNextTopic);
    }

    static std::string playButton(int page, int scene) {
        return "page" + std::to_string(page) + "/scene" + std::to_string(scene) + "/btnPlay/clickArea";
    }

    /// Plays a beak window and waits until it is small again.
    void watch(int page, int scene) {
        play.tap(playButton(page, scene));
        play.waitForInput();
    }

    void nextBeak() { press("switchBar/btnLeft"); }

    static std::string beak(int scene, int option) {
        return "scene" + std::to_string(scene) + "/pages/page1/content/options/option" + std::to_string(option) +
               "/clickArea";
    }

    /// Tries a beak on a bird of the beak quiz. Returns whether the bird then goes on to the next scene.
    bool tryBeak(int scene, int option) {
        play.tap(beak(scene, option));
        play.sounds.clear();
        press("scene" + std::to_string(scene) + "/btnAnsw");
        play.waitForInput();
        return play.heard(kAnswerRight);
    }

    // Dressing the birds. Birds, tabs and parts count from 1.

    static std::string tab(int bird, int page) {
        return "scene" + std::to_string(bird) + "/pages/page" + std::to_string(page) + "/title/clickArea";
    }
    static std::string part(int bird, int page, int option) {
        return "scene" + std::to_string(bird) + "/pages/page" + std::to_string(page) + "/content/options/option" +
               std::to_string(option) + "/clickArea";
    }

    void putOn(int bird, int page, int option) {
        play.tap(tab(bird, page));
        play.tap(part(bird, page, option));
        play.waitForInput();
    }

    /// Returns whether the bird was dressed right; if so, once it has shown what its parts are for.
    bool answerDress(int bird) { return judged("scene" + std::to_string(bird) + "/btnAnsw"); }

    bool dress(int bird, const std::array<int, 4>& parts) {
        for (int page = 1; page <= 4; ++page) putOn(bird, page, parts[page - 1]);
        return answerDress(bird);
    }

    /// Through the nine steps of the guide, which dress the first bird right.
    void dressByTheGuide() {
        for (int page = 1; page <= 4; ++page) {
            if (page > 1) {
                waitForHand();
                EXPECT_FALSE(play.target(tab(1, page == 4 ? 2 : page + 1))) << "only the guided tab can be tapped";
                followHandTo(tab(1, page));
            }
            followHandTo(part(1, page, kRightParts[0][page - 1]));
        }
        followHandTo("scene1/btnAnsw");
        play.waitForInput();
    }
};

}  // namespace lumo
