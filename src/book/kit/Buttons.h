#pragma once

#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"

// Small animated buttons that topic pages place on their layouts.
namespace lumo {

/// An animation that idles and answers a tap.
class ClickAnim : public UIWidget {
public:
    using onClickAnimClick = std::function<void(ClickAnim& anim, const std::string& name, SkelAnim& sa)>;

    /// `clickObj` may be null. Without a `playAnimName` taps are ignored; without `clickPlayAnim` only reported.
    void init(ObjectRef anim, const std::string& animPath, ObjectRef clickObj, const std::string& idleAnimName,
              const std::string& playAnimName, onClickAnimClick action, bool clickPlayAnim = true);
    void playClickAnim();
    void playIdle() { m_sAnim.playLoop(m_idleAnimName); }
    void enableInput(bool enabled);

    ObjectRef getClickObj() const { return m_clickObj; }
    const std::string& getName() const;
    const std::string& getClickAnimName() const { return m_playAnimName; }

private:
    SkelAnim m_sAnim;
    ObjectRef m_clickObj;
    std::string m_idleAnimName;
    std::string m_playAnimName;
};

/// A play button that invites a tap, and shows a pause sign after one. Its layout is the template `playButton`.
class NorPlayBtn : public UIWidget {
public:
    enum STATE { STATE_NOR_IDLE, STATE_TIP_IDLE, STATE_PAUSE };

    /// An empty path is the shared button. Both actions are optional, and run in this order.
    void init(ObjectRef obj, const std::string& animPath, Action onPointerDownOut, Action onClickOut);
    void setState(STATE state);
    STATE getState() const { return m_state; }
    void enableInput(bool enabled);

private:
    ObjectRef m_objClickArea;
    SkelAnim m_sa;
    STATE m_state = STATE_TIP_IDLE;
};

/// A tip that opens as a question or as an answer. A tap hides it, and leaves its state as it is.
class QuseAnswTipsBtn : public UIWidget {
public:
    enum QA_TIPS_STATE { QA_TIPS_STATE_CLOSE, QA_TIPS_STATE_QUSE, QA_TIPS_STATE_ANSW };

    struct QATipsBtnParams {
        std::string animQuseOpenName;
        std::string animQuseIdleName;
        std::string animAnswOpenName;
        std::string animAnswIdleName;
        std::string animQuseOpenPath;
        std::string animQuseIdlePath;
        std::string animAnswOpenPath;
        std::string animAnswIdlePath;
    };

    void init(ObjectRef obj, const QATipsBtnParams& param, Action onQuseClick, Action onAnswClick);
    void setState(QA_TIPS_STATE state);
    QA_TIPS_STATE getState() const { return m_state; }
    /// Hides the animations either way; `active` is for the touch area.
    void setActive(bool active);
    void enableInput(bool enabled);
    void stopAnim();
    void resumeAnim();

private:
    /// The question or the answer.
    struct Face {
        void show();

        SkelAnim open;
        SkelAnim idle;
        std::string openName;
        std::string idleName;
    };

    Face m_quse;
    Face m_answ;
    ObjectRef m_btnArea;
    QA_TIPS_STATE m_state = QA_TIPS_STATE_CLOSE;
};

/// A card that opens. Its layout puts the skeleton on "anim".
class TitleCardBtn : public UIWidget {
public:
    enum TITLE_CARD_STATE {
        TITLE_CARD_STATE_CLOSE,
        TITLE_CARD_STATE_OPEN,
        TITLE_CARD_STATE_OPEN_IDLE,
        TITLE_CARD_STATE_OPEN_IDLE_STATIC,
    };

    void init(ObjectRef obj, Action onCardClick);
    /// `onComplete` follows the opening. Asking for the present state does nothing.
    void setState(TITLE_CARD_STATE state, Action onComplete = {});
    TITLE_CARD_STATE getState() const { return m_state; }
    void enableInput(bool enabled);

private:
    ObjectRef m_btnArea;
    SkelAnim m_sa;
    TITLE_CARD_STATE m_state = TITLE_CARD_STATE_CLOSE;
};

}  // namespace lumo
