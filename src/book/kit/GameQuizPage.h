#pragma once

#include "book/kit/GamePage.h"
#include "book/kit/TavoIt.h"

namespace lumo {

/// A page of questions. The page built on it plays them and calls `gameOver`; this records the quiz, rewards it, and
/// offers to play again or go on.
class GameQuizPage : public GameIQPage {
public:
    /// What `getTopicGamePageIndex` returns on a topic's first and second quiz.
    static constexpr int kFirstQuiz = 3;
    static constexpr int kSecondQuiz = 5;

    void onInit(ObjectRef root) override;
    void onFocus() override;

protected:
    /// Whether the mascot counts the rounds.
    virtual bool isShowTavoIt() const { return false; }
    /// The mascot has counted round `no`. Overrides call this first.
    virtual void onTavoItFeedbackActiveComplete(int no);
    /// The quiz is to start again. Overrides call this first.
    virtual void onRefresh();

    void playTavoItFeedback(int no) { m_tavoItFeedback.playAnim(no); }
    void gameOver();

private:
    void initTavoItTitle();
    void initTavoItFeedback();
    void initAwesome();
    void playGetStone(int level);
    void playWaWo();
    void showAwesome();
    void closeAwesome();
    void onAwesomeNextClick();

    ObjectRef m_objAwesome;
    TavoItTitle m_tavoItTitle;
    TavoItFeedback m_tavoItFeedback;
};

class GameQuizPageNo1 : public GameQuizPage {
public:
    int getTopicGamePageIndex() const override { return kFirstQuiz; }
};

class GameQuizPageNo2 : public GameQuizPage {
public:
    int getTopicGamePageIndex() const override { return kSecondQuiz; }
};

class GameQuizTavoPage : public GameQuizPage {
protected:
    bool isShowTavoIt() const override { return true; }
};

}  // namespace lumo
