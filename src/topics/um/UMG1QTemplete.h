#pragma once

#include <vector>

#include "book/kit/GameQuizPage.h"

namespace lumo {

struct UMG1QCfgModel : BaseCfgModel {
    struct Photo {
        /// Photo k shows the child of customer k.
        int no = 0;
        std::string path;
    };
    /// A carousel of photos for each customer.
    std::vector<std::vector<Photo>> imgPhotoList;
    /// Where in each customer's carousel that customer's child is, from 1.
    std::vector<int> rightNoList;
    std::string animParentPath;
    std::string animFeedbackPath;
    std::string animComputerPath;
};

/// The studio's computer, which wakes when the first customer has come in.
class UMG1QComputer : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setState(State state, Action onAnimComplete = {});

private:
    SkelAnim m_sa;
};

/// The printer, which prints the photo that was chosen.
class UMG1QFeedback : public UIWidget {
public:
    enum class State { Active, RightFeedback, WrongFeedback };

    void init(ObjectRef obj, const std::string& animPath);
    void setSkin(int skinNo);
    void setState(State state, Action onAnimComplete = {});

private:
    SkelAnim m_sa;
};

/// The customer, a parent who has come for the photo of their child.
class UMG1QParent : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setSkin(int skinNo);
    void setState(State state, Action onAnimComplete = {});
    /// Happy, takes the photo and leaves.
    void playRightFeedback(Action onAnimComplete);
    /// Shakes their head and waits on.
    void playWrongFeedback(Action onAnimComplete);

private:
    SkelAnim m_sa;
    State m_state = State::Inactive;
};

/// The photo on the screen, with buttons to the one before, the one after, and to print.
class UMG1QOperatArea : public UIWidget {
public:
    void init(ObjectRef obj, const UMG1QCfgModel& cfg);
    /// Shows the first photo of a customer's carousel.
    void setScene(int sceneNo);
    void enableInput(bool enabled);

private:
    void onBtnLeftClick();
    void onBtnRightClick();
    void refreshPhoto();
    int photoCount() const;

    const UMG1QCfgModel* m_cfg = nullptr;
    ObjectRef m_objBtnLeft;
    ObjectRef m_objBtnRight;
    ObjectRef m_objBtnOk;
    ObjectRef m_objImgPhoto;
    int m_photoNo = 1;
    int m_curSceneNo = 1;
};

/// A photo studio: each customer is to be given the photo of their own child, who looks like them.
class UMG1QTemplete : public GameQuizPage {
public:
    static constexpr int FIRST_SCENE_NO = 1;
    /// A wrong print is shown for this long before the customer answers it.
    static constexpr float PARENT_FEEDBACK_WRONG_DELAY_TIME = 2.5f;

    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const UMG1QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void onRefresh() override;

protected:
    /// The carousel has appeared.
    virtual void beginGuide() {}

    UMG1QOperatArea m_operatArea;

private:
    void activeScene(int sceneNo);
    void onPrint(int position);

    int m_curSceneNo = FIRST_SCENE_NO;
    UMG1QComputer m_computer;
    UMG1QFeedback m_feedback;
    UMG1QParent m_parent;
};

}  // namespace lumo
