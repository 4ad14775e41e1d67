#pragma once

#include <deque>

#include "book/kit/Buttons.h"
#include "book/kit/Carousels.h"
#include "book/kit/GameInfoPage.h"

namespace lumo {

struct EBG2ICfgModel : BaseCfgModel {
    struct Scene {
        std::string sceneAnimPath;
        std::string sceneTitleSoundPath;
    };
    /// One kind of beak.
    struct Page {
        std::string titleImagePath;
        std::string titleSoundPath;
        std::vector<Scene> scenes;
    };
    std::vector<Page> pages;
};

/// A bird at rest with a play button and a spoken heading. Played, it shows what its beak does, and rests anew.
class EBG2IScene : public UIWidget {
public:
    enum STATE { STATE_NONE, STATE_NOR_IDLE, STATE_FEEDBACK_IDLE };

    void init(ObjectRef obj, int pageNo, int sceneNo, const EBG2ICfgModel::Scene& cfg);
    void setState(STATE state);
    void enableInput(bool enabled);
    void enableInputBtn(bool enabled) { m_btnPlay.enableInput(enabled); }
    NorPlayBtn::STATE getPlayBtnState() const { return m_btnPlay.getState(); }
    void setPlayBtnState(NorPlayBtn::STATE state) { m_btnPlay.setState(state); }

private:
    void onTitleClick();
    void onBtnPlayClick();
    void onSceneFeedbackAnimComplete();
    void doEvent(EUIEvent e) const;

    ObjectRef m_objTitle;
    NorPlayBtn m_btnPlay;
    SkelAnim m_sa;
    STATE m_state = STATE_NONE;
    int m_pageNo = 0;
    int m_sceneNo = 0;
    std::string m_titleSoundPath;
};

/// The four birds of one kind of beak.
class EBG2IPage : public UIWidget {
public:
    void init(ObjectRef obj, int pageNo, const EBG2ICfgModel::Page& cfg);
    void enableInput(bool enabled);
    /// Only that scene's play button, counted from 1.
    void enableInputElem(bool enabled, int sceneNo);
    /// While one bird is explained, the others stop inviting a tap; afterwards those that did, do again.
    void stopPlayBtnTips();
    void resumePlayBtnTips();
    int getPageNo() const { return m_pageNo; }
    void setActive(bool active) { m_obj->setActive(active); }

private:
    std::deque<EBG2IScene> m_scenes;
    std::vector<NorPlayBtn::STATE> m_playBtnStates;
    int m_pageNo = 0;
};

/// Four kinds of beak, one page each behind a switch bar. The page built on it decides when all has been seen.
class EBG2ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const EBG2ICfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;

protected:
    void showPage(int pageNo);
    /// Switches one play button, counting pages and scenes from 1.
    void enableSceneButton(int pageNo, int sceneNo);

    SwitchBar m_sb;

private:
    void onSBValueChange(int value);
    EBG2IPage* currentPage();

    std::deque<EBG2IPage> m_pages;
    int m_curPageNo = 1;
};

}  // namespace lumo
