#pragma once

#include <vector>

#include "book/kit/GameInfoPage.h"
#include "core/sound/AAudioMgr.h"

namespace lumo {

struct UMG1ICfgModel : BaseCfgModel {
    std::string animChildPath;
    std::string animScenePath;
    std::string animCelebratePath;
    std::string animBtnHairPath;
    std::string animBtnSkinPath;
    std::string animBtnEyePath;
    std::string animBtnOkPath;
    std::vector<std::string> hairList;
    std::vector<std::string> skinList;
    std::vector<std::string> eyeList;
    std::vector<std::string> hairSoundList;
    std::vector<std::string> skinSoundList;
    std::vector<std::string> eyeSoundList;
    int hairNum = 2;
    int skinNum = 3;
    int eyeNum = 2;
    /// How many different children make the page done.
    int finishNum = 4;
};

/// A button that pops up when the scene has opened, and then waits for taps.
class UMG1IBtn : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath, Action onClickOut);
    void setState(State state, Action action = {});
    void enableInput(bool enabled);

private:
    SkelAnim m_sa;
    ObjectRef m_objClickArea;
};

/// The nursery's curtains, which open on the empty cradle.
class UMG1IAnimOpen : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setState(State state, Action onAnimCompleteOut = {});

private:
    SkelAnim m_sa;
};

/// The child that the chosen traits give, with a burst of confetti.
class UMG1IFeedback : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const std::string& animCelebratePath, const std::string& animPathChild);
    void setState(State state, int skinNo = 1);

private:
    SkelAnim m_saChild;
    SkelAnim m_saCelebrate;
};

/// Hair, skin and eyes are chosen with three buttons; OK shows the child that has them. Four different children make
/// the page done.
class UMG1ITemplete : public GameInfoPage {
public:
    /// Which of the twelve pictures of the child shows these traits; 1 while any is still unchosen.
    static int childPicture(int hairNo, int skinNo, int eyeNo);
    /// One number for each combination: hair, skin and eyes as its three digits.
    static int combinationCode(int hairNo, int skinNo, int eyeNo) { return hairNo * 100 + skinNo * 10 + eyeNo; }

    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const UMG1ICfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;

    bool isFinish() const;

protected:
    UMG1IBtn m_btnHair;
    UMG1IBtn m_btnSkin;
    UMG1IBtn m_btnEye;
    UMG1IBtn m_btnOk;

private:
    void onBtnHairClick();
    void onBtnSkinClick();
    void onBtnEyeClick();
    void onBtnOkClick();
    void playHairSound(bool sendEvent, AAudioMgr::SOUND_TYPE type);
    void playSkinSound(bool sendEvent, AAudioMgr::SOUND_TYPE type);
    void playEyeSound(bool sendEvent, AAudioMgr::SOUND_TYPE type);
    void playFeedbackSound();
    void refreshPhoto();

    UMG1IFeedback m_feedback;
    UMG1IAnimOpen m_animOpen;
    ObjectRef m_objImgHair;
    ObjectRef m_objImgSkin;
    ObjectRef m_objImgEye;
    int m_hairNo = 0;
    int m_skinNo = 0;
    int m_eyeNo = 0;
    int m_animSkinNo = 1;
    std::vector<int> m_finishList;
};

}  // namespace lumo
