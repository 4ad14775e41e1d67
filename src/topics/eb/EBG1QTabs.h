#pragma once

#include <deque>

#include "core/app/GameApp.h"
#include "core/ui/BaseUI.h"

// The tabs of parts under a bird in the two quizzes of the birds topic: each tab page has a title and a panel of
// options that slides in when the page gains focus.
namespace lumo {

class EBG1QOption : public UIWidget {
public:
    enum OPTION_STATE { OPTION_STATE_NONE, OPTION_STATE_NOR, OPTION_STATE_CHECKED };

    /// Pages and options count from 1.
    void init(ObjectRef obj, int pageNo, int optionNo);
    void enableInput(bool enabled);

private:
    ObjectRef m_clickArea;
    OPTION_STATE m_state = OPTION_STATE_NONE;
    int m_optionNo = 0;
    int m_pageNo = 0;
};

class EBG1QPageTitle : public UIWidget {
public:
    void init(ObjectRef obj, int pageNo);
    void doFocus(bool focus);
    void setFocus(bool focus);
    void enableInput(bool enabled);

private:
    ObjectRef m_objFocus;
    ObjectRef m_objLoseFocus;
    ObjectRef m_objClickArea;
    bool m_focus = false;
    int m_pageNo = 0;
};

class EBG1QPageContent : public UIWidget {
public:
    static constexpr float APPARE_STEP1_TIME = 0.3f;

    void init(ObjectRef obj, int pageNo);
    /// Gaining focus, the options slide in with input locked; losing it, they leave at once.
    void doFocus(bool focus);
    void setFocus(bool focus);
    /// All options, but for the one at `expIndex` (from 0), which gets the opposite.
    void enableInput(bool enabled, int expIndex);

private:
    bool m_focus = true;
    ObjectRef m_objFocusBg;
    ObjectRef m_objLoseFocusBg;
    ObjectRef m_objOptions;
    int m_pageNo = 0;
    std::deque<EBG1QOption> m_options;
    float m_optionesOrgPosX = 500;
    float m_optionesDisappareX = 0;
    InputHandle m_inputHandle;
};

class EBG1QPage : public UIWidget {
public:
    void init(ObjectRef obj, int pageNo);
    void doFocus(bool focus);
    void setFocus(bool focus);
    void enableInput(bool enabled, int expIndex);
    void enableInputTitle(bool enabled) { m_title.enableInput(enabled); }
    int getPageNo() const { return m_pageNo; }

private:
    bool m_focus = false;
    int m_pageNo = 0;
    EBG1QPageTitle m_title;
    EBG1QPageContent m_content;
};

}  // namespace lumo
