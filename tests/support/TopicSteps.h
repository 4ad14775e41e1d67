#pragma once

#include <gtest/gtest.h>

#include "book/BookMgr.h"
#include "book/kit/GameQuizPage.h"
#include "core/data/DataManager.h"
#include "drive/Harness.h"

namespace lumo {

/// The steps that the play-throughs of all topics share, in the test of one topic and in the journey through the
/// whole book.
class TopicSteps {
public:
    explicit TopicSteps(Harness& play) : play(play) {}

    static constexpr int kFirstQuiz = GameQuizPage::kFirstQuiz;
    static constexpr int kSecondQuiz = GameQuizPage::kSecondQuiz;
    static constexpr char kRightSound[] = "通用正确提示音";
    static constexpr char kWrongSound[] = "通用选择错误后选中框抖动";
    // The cues that the topics' own answer checks share.
    static constexpr char kAnswerRight[] = "Public/AnswerRight";
    static constexpr char kAnswerError[] = "Public/AnswerError";

    static DataManager& saved() { return DataManager::Ins(); }

    /// Until the book has come to rest on that page.
    void waitForPage(int page) {
        ASSERT_TRUE(play.waitUntil([&] { return play.app().page == page && !BookMgr::getInstance().isMoving(); }))
            << "page " << page;
    }

    /// Waits until the hand shows and input is on, and returns where it points.
    Vec2 waitForHand() {
        EXPECT_TRUE(play.waitUntil([&] { return play.hand() && play.inputOn(); })) << "no guide hand";
        return play.hand().value_or(Vec2{0, 0});
    }

    /// Taps where the hand points, which must be on that control.
    void followHandTo(std::string_view control) {
        const Vec2 hand = waitForHand();
        const std::optional<Target> target = play.target(control);
        ASSERT_TRUE(target && target->box.contains(hand)) << "the hand is not on " << control;
        play.tap(hand);
    }

    /// Taps a button whose action follows its bounce.
    void press(std::string_view button) {
        constexpr float kPressBounce = 0.7f;
        play.tap(button);
        play.wait(kPressBounce);
    }

    /// "btnLeft" or "btnRight" of the split button.
    void leaveBy(std::string_view piece) {
        play.tap("splitBtn/btnBase");
        play.tap("splitBtn/" + std::string(piece));
    }

    // The window at the end of a quiz.
    void waitForQuizEnd() { play.waitForTarget("AwesomeWnd/btnNext"); }
    void replay() { press("AwesomeWnd/btnRefresh"); }
    void goOn() { press("AwesomeWnd/btnNext"); }

    // Card pages and option quizzes. Cards, scenes and options count from 1.

    void tapCard(int card) { play.tap("card" + std::to_string(card) + "/clickArea"); }

    static std::string optionOf(int scene, int option) {
        return "scene" + std::to_string(scene) + "/answerArea/options/option" + std::to_string(option);
    }

    /// Chooses, answers, and waits for the feedback to end. Returns whether its cue was that of a right answer.
    bool answer(int scene, int option) {
        play.tap(optionOf(scene, option));
        return giveAnswer();
    }

    /// Through the four steps of the guide, which answer the first scene with `option`.
    bool followOptionGuide(int option) {
        for (const int step : {option, 3 - option, option}) followHandTo(optionOf(1, step));
        const Vec2 hand = waitForHand();
        EXPECT_TRUE(play.waitForTarget("btnAnsw").box.contains(hand));
        return giveAnswer();
    }

    /// Answers from `firstScene` to the end; `right` has every scene's right option.
    void solveOptions(const std::vector<int>& right, int firstScene = 1, bool wrongFirst = false) {
        for (int scene = firstScene; scene <= std::ssize(right); ++scene) {
            SCOPED_TRACE("scene " + std::to_string(scene));
            if (wrongFirst) {
                EXPECT_FALSE(answer(scene, 3 - right[scene - 1]));
            }
            EXPECT_TRUE(answer(scene, right[scene - 1]));
        }
        waitForQuizEnd();
    }

    /// Presses a button that judges the answer and waits for the feedback to end. Returns whether its cue was that
    /// of a right answer; exactly one of the two must be heard.
    bool judged(std::string_view button, std::string_view right = kAnswerRight, std::string_view wrong = kAnswerError) {
        play.sounds.clear();
        press(button);
        play.waitForInput();
        EXPECT_NE(play.heard(right), play.heard(wrong));
        return play.heard(right);
    }

protected:
    Harness& play;

private:
    bool giveAnswer() { return judged("btnAnsw", kRightSound, kWrongSound); }
};

}  // namespace lumo
