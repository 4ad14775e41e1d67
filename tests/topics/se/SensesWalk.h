#pragma once

#include "support/TopicSteps.h"

namespace lumo {

/// The senses topic played by a child: its pages, its answers and its way through, from the loading page to the level
/// menu, where the last topic leads.
class SensesWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 44;
    static constexpr int kChoose = 45;
    static constexpr int kSenses = 46;
    static constexpr int kSenseQuiz = 47;
    static constexpr int kEmotions = 48;
    static constexpr int kEmotionQuiz = 49;

    static inline const std::vector kSenseAnswers{1, 2, 2, 2, 1};
    /// The card that fits each situation.
    static inline const std::vector kEmotionAnswers{1, 4, 2, 3, 6, 5};
    /// Where the answer card goes, in window pixels.
    static constexpr Vec2 kSlot{509, 697};
    /// The shared cue of a card that does not fit.
    static constexpr char kAnswerError[] = "AnswerError";

    /// Both games from the loading page, each with its first-visit guide and wrong answers on the way, to the stone
    /// and on to the level menu.
    void playThrough() {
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
    }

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

}  // namespace lumo
