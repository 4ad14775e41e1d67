#pragma once

#include <deque>

#include "book/kit/BaseCfgModel.h"
#include "book/kit/GBaseWnd.h"
#include "book/kit/GameQuizPage.h"
#include "book/kit/TabBar.h"
#include "core/anim/SkelAnim.h"
#include "engine/anim/Tween.h"

namespace lumo {

struct BSGG1QCfgModel : BaseCfgModel {
    struct Intro {
        std::string imgBgInactivePath;
        /// Shown only on a card answered right.
        std::string imgBgActivePath;
    };
    struct Tab {
        std::string imgTabPath;
        /// Plays when the answer is given with this tab chosen.
        std::string envMusicPath;
    };
    struct Scene {
        Intro intro;
        std::string animPath;
        std::string titleSoundPath;
        std::vector<Tab> tabs;
        int rightTabNo = 3;
    };
    std::string btnDetailAnimPath;
    std::vector<Scene> scenes;
};

/// The button of a question card, which opens its window.
class BSGG1QDetailBtn : public UIWidget {
public:
    enum STATE { NONE, INACTIVE_IDLE, ACTIVE_IDLE, RIGHT_IDLE, TIP };

    void init(ObjectRef obj, const std::string& animPath, int sceneNo);
    void setState(STATE state);
    void enableInput(bool enabled);

private:
    int m_sceneNo = 0;
    STATE m_state = NONE;
    SkelAnim m_sa;
    ObjectRef m_objClickArea;
};

/// A question card: it shows whether its question has been answered right.
class BSGG1QIntro : public UIWidget {
public:
    enum STATE { NONE, INACTIVE, ACTIVE, RIGHT, TIP };

    void init(ObjectRef obj, const BSGG1QCfgModel& cfg, int sceneNo);
    void setState(STATE state);
    STATE getState() const { return m_state; }
    void enableInput(bool enabled) { m_detailStateBtn.enableInput(enabled); }
    virtual void onEvent(EUIEvent eId, const EventArgs& objs);

private:
    ObjectRef m_objBg;
    int m_sceneNo = 0;
    const BSGG1QCfgModel::Scene* m_cfg = nullptr;
    BSGG1QDetailBtn m_detailStateBtn;
    STATE m_state = NONE;
};

/// The picture of a question, which acts out the chosen option and then what comes of it.
class BSGG1QDetailAnim : public UIWidget {
public:
    enum STATE { NONE, INACTIVE_IDLE, OPTION_CHOOSE_IDLE, OPTION_FEEDBACK_IDLE };

    void init(ObjectRef obj, const std::string& animPath);
    void setState(STATE state, int optionNo = 0);

private:
    SkelAnim m_sa;
    STATE m_state = NONE;
    int m_curOptionNo = 0;
};

/// An option of a question window. While it is chosen it grows, and a ring and a tick show around it, so that the
/// choice is plain even where the growth is small.
class BSGG1QDetailTab : public BaseTab {
public:
    void init(ObjectRef obj, const std::string& imgPath, int sceneNo, int tabNo);
    void shakeLoseFocus();
    /// Gives up focus and shows its normal size at once.
    void reset();
    void enableInput(bool enabled);

protected:
    void onFocus() override {
        scaleTo(SCALE_FOCUS);
        showChosen(true);
    }
    void onLoseFocus() override {
        scaleTo(1);
        showChosen(false);
    }

private:
    static constexpr float SCALE_TIME = 0.2f;
    static constexpr float SCALE_FOCUS = 1.1f;

    void scaleTo(float scale);
    void showChosen(bool chosen);

    int m_sceneNo = 0;
    int m_tabNo = 0;
    ObjectRef m_objImg;
    ObjectRef m_objClickArea;
    ObjectRef m_objChosen;
    Tween m_scale;
    Tween m_fade;
};

/// The window of one question: its picture, its options and the answer button.
class BSGG1QDetailWnd : public GBaseWnd {
public:
    virtual ~BSGG1QDetailWnd() = default;

    void show() override;
    virtual void onEvent(EUIEvent eId, const EventArgs& objs);
    virtual void init(ObjectRef obj, const BSGG1QCfgModel& cfg, int sceneNo);
    /// No option is chosen any more.
    virtual void refresh();
    virtual void enableInput(bool enabled);
    virtual void onBtnOkClick();

    bool isShown() const { return m_obj->activeSelf(); }
    void enableInputBtnOk(bool enabled);
    void enableInputTab(bool enabled, int tabNo);

protected:
    void onClickImgTitle();

    int m_sceneNo = 0;
    int m_curTabNo = 0;
    ObjectRef m_objImgTitle;
    ObjectRef m_objBtnOk;
    BSGG1QDetailAnim m_anim;
    const BSGG1QCfgModel::Scene* m_cfg = nullptr;
    TabBar<BSGG1QDetailTab> m_tabBar;
};

/// The keeper's test: six cards, each opening a question. When all six are answered right, the quiz is over.
class BSGG1QTemplete : public GameQuizPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const BSGG1QCfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    void playGuide(int step) override;

protected:
    void onRefresh() override;

private:
    void hideAllWnd();
    void refreshIntros();

    std::deque<BSGG1QIntro> m_intros;
    std::deque<BSGG1QDetailWnd> m_wnds;
};

}  // namespace lumo
