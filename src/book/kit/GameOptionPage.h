#pragma once

#include "book/kit/GOPScene.h"
#include "book/kit/GameQuizPage.h"

namespace lumo {

/// A quiz of question scenes with two options each. The child tries an option, sees it acted out, and answers with it;
/// a right answer leads on and a wrong one leaves the scene open.
class GameOptionPage : public GameQuizPage {
public:
    void onInit(ObjectRef root) override;
    const GOPCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    /// In the first scene: one option, the other, the first again, and the answer button.
    void playGuide(int step) override;

protected:
    void onRefresh() override;

    /// The option that the guide starts and ends with; by default the right one.
    virtual int getGuideOption() const { return getCfgModel().cfgSceneList.front().rightIndex; }
    virtual bool getPlayRightSound() const { return true; }
    /// By default these two start the guide and take it a step on. Scenes count from 1, options from 0.
    virtual void onQuseTitlePlayComplete(int sceneNo);
    virtual void onOptionAnimPlayComplete(int index);
    virtual void onPlayFeedbackComplete(bool right);

    /// To the next scene, or after the last to the end of the quiz.
    void goOn();
    /// The same after a pause. Input is locked meanwhile: a scene that is solved must not be answered or left.
    void goOnAfter(double delay);

    std::deque<GOPScene> m_scenes;
    int m_curSceneIndex = 0;

private:
    void addScene(ObjectRef obj);
    void beginScene();
    void refreshSceneActive();
    void onOptionBtnClick(int index);
    void onAnswBtnClick(bool right);
};

}  // namespace lumo
