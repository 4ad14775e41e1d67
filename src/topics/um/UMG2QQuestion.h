#pragma once

#include <deque>
#include <vector>

#include "book/kit/BaseCfgModel.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"

namespace lumo {

/// One base slot of a DNA strand.
class UMG2QQuesOption : public UIWidget {
public:
    /// The four bases. Green pairs with yellow, red with blue.
    enum Skin { None, Skin1_lv, Skin2_hong, Skin3_huang, Skin4_lan, Max };
    enum State { StateNone, Empty, RightFeedback, RightIdle, Wrong };
    /// Bases of the upper strand are turned over, to face those of the lower.
    enum Mode { ModeNone, Pros, Cons };

    static constexpr char EMPTY_SKIN[] = "skin5";

    void init(ObjectRef obj, const std::string& animPath, int optionNo);
    void setMode(Mode mode);
    void setSkin(int skin);
    void setState(State state, int answSkin = None, Action onComplete = {});

    /// Shows a base that is being carried over this empty slot as if it were in place.
    void preview(int answSkin);
    void rollback();

    /// Whether the pointer is over the slot.
    bool isMouseIn() const;
    State getState() const { return m_state; }
    int getSkin() const { return m_skin; }
    bool isTemping() const { return m_isTemping; }

private:
    SkelAnim m_sa;
    State m_state = StateNone;
    Mode m_mode = ModeNone;
    int m_skin = None;
    ObjectRef m_objDragArea;
    int m_optionNo = 0;
    State m_oldState = StateNone;
    int m_oldSkin = None;
    bool m_isTemping = false;
};

struct UMG2QCfgModel : BaseCfgModel {
    struct QuestionOption {
        int state = UMG2QQuesOption::RightIdle;
        int mode = UMG2QQuesOption::Cons;
        int skin = UMG2QQuesOption::None;
    };
    struct AnswOption {
        int skin = UMG2QQuesOption::None;
    };

    std::vector<AnswOption> answOptionList;
    std::string quesOptionAnimPath;
    std::string arrowAnimPath;
    std::string quesIconAnimPath;
    std::string quesFeedbackAnimPath;
    /// Each strand's twelve slots: the upper strand, then the lower, slot k pairing with slot k + 6.
    std::vector<std::vector<QuestionOption>> quesOptions;
};

/// A DNA strand with gaps, which the child fills by dragging bases onto them.
class UMG2QQuestion : public UIWidget {
public:
    void init(ObjectRef obj, const UMG2QCfgModel& cfg, int no);
    void refresh();
    /// A base of that colour is being carried over the strand.
    void onDrag(int answSkin);
    /// It was let go where the pointer is.
    void onDragEnd(int answSkin);
    /// No slot is left empty. A slot that only shows a base going by is empty.
    bool isFinish() const;

    const UMG2QQuesOption& option(int no) const { return m_options.at(no - 1); }

private:
    /// Undoes the preview of every slot but `keep`.
    void rollbackAllBut(const UMG2QQuesOption* keep, int answSkin);
    void apply(UMG2QQuesOption& option, const UMG2QCfgModel::QuestionOption& entry);

    std::deque<UMG2QQuesOption> m_options;
    const UMG2QCfgModel* m_cfg = nullptr;
    int m_no = 0;
};

}  // namespace lumo
