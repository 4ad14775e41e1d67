#pragma once

#include <deque>
#include <optional>

#include "book/kit/BaseCfgModel.h"
#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"
#include "engine/anim/Tween.h"

// One question of an option quiz, and the widgets that it is made of.
namespace lumo {

struct GOPCfgModel : BaseCfgModel {
    struct GOPCfgScene {
        /// The question.
        std::string titleSoundPath;
        int rightIndex = 0;
        std::string animPath;
        /// Empty for silence.
        std::string envBgSoundPath = {};
        /// For pages that play it themselves.
        std::string rightIdleOnceSoundPath = {};
    };
    std::vector<GOPCfgScene> cfgSceneList;
};

class OptionBtn : public UIWidget {
public:
    /// Not yet shown, on offer, and chosen.
    enum class State { ENMPTY, NOR, CLICKED };

    void init(ObjectRef obj, Action onClick);
    void setState(State state);
    State getState() const { return m_state; }
    /// Sounds or shakes for the answer that it gave, and is on offer again.
    void playFeedback(bool right);
    void setPlayRightSound(bool play) { m_playRightSound = play; }
    /// The page's switch. An option that the page has switched off does not switch itself on again.
    void enableInput(bool enabled);

private:
    void localEnableInput(bool enabled);

    ObjectRef m_imgContent;
    ObjectRef m_clickArea;
    /// Marks the chosen option, if the layout has one.
    ObjectRef m_glow;
    Tween m_scaling;
    State m_state = State::ENMPTY;
    /// Whether the last to switch it was the option itself.
    bool m_localEnableInput = true;
    bool m_playRightSound = true;
};

/// The options and the button that gives the chosen one as the answer.
class GOPAnswArea : public UIWidget {
public:
    void init(ObjectRef obj, std::function<void(int index)> onOptionClick, Action onAnswerBtnClick);
    void setAll(OptionBtn::State state);
    void playChooseOver(bool right);
    void setPlayRightSound(bool play);

    void enableInput(bool enabled);
    void enableInputBtnAnsw(bool enabled);
    /// A number past the options is only noted: the guide of a scene with fewer options goes on without it.
    void enableInputOption(int index, bool enabled);

private:
    void choose(const OptionBtn& chosen);

    ObjectRef m_btnAnsw;
    std::deque<OptionBtn> m_btnOptions;
};

/// The animation that poses the question, acts out a choice, and shows what comes of it.
class GOPSceneAnimElem : public UIWidget {
public:
    struct Callbacks {
        std::function<void(int index)> onOptionAnimPlayComplete;
        /// Shortly before the feedback ends: time for the right or wrong cue.
        Action onPlayFeedbackBeforeComplete;
        Action onPlayFeedbackComplete;
    };

    void init(ObjectRef obj, const std::string& animPath, Callbacks callbacks);
    void reset();
    void open();
    void choose(int index);
    /// Plays the feedback of the present choice, once that has been acted out. Without a choice it does nothing.
    void answer(bool right);

private:
    void onChoosePlayed(int index);
    void playFeedback(int index);

    SkelAnim m_sa;
    Callbacks m_callbacks;
    /// The option that is chosen and not yet answered with.
    std::optional<int> m_option;
    bool m_optionPlaying = false;
    bool m_right = false;
    /// Held from an answer to the end of its feedback.
    InputHandle m_inputHandle;
};

class GOPScene : public UIWidget {
public:
    struct Callbacks {
        Action onQuseTitleSoundPlayComplete;
        std::function<void(int index)> onOptionBtnClick;
        std::function<void(int index)> onOptionAnimPlayComplete;
        std::function<void(bool right)> onAnswBtnClick;
        std::function<void(bool right)> onPlayFeedbackComplete;
    };

    void init(ObjectRef obj, const GOPCfgModel::GOPCfgScene& cfg, Callbacks callbacks);
    /// Asks the question, with input locked while it is spoken.
    void playOpen();
    void refresh();
    bool isRight() const { return m_curChooseOptionIndex == m_cfg.rightIndex; }
    GOPAnswArea& getAnswArea() { return m_answArea; }

private:
    void onOptionBtnClick(int index);
    void onAnswBtnClick();

    GOPSceneAnimElem m_sceneAnimElem;
    GOPAnswArea m_answArea;
    GOPCfgModel::GOPCfgScene m_cfg;
    std::optional<int> m_curChooseOptionIndex;
    Callbacks m_callbacks;
};

}  // namespace lumo
