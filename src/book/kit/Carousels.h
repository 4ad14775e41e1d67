#pragma once

#include <deque>

#include "core/ui/BaseUI.h"

// Rows of things of which one shows at a time. A step slides for half a second with input locked, wraps round at the
// ends, and reports the new index as it begins.
namespace lumo {

/// One title of a `SwitchBar`.
class SBImg : public UIWidget {
public:
    /// Hidden, shown, and bouncing while it speaks.
    enum STATE { STATE_NONE, STATE_IDEL, STATE_TIP };

    void init(ObjectRef obj, const std::string& imgPath, const std::string& soundPath);
    void setState(STATE state);
    void enableInput(bool enabled);

private:
    std::string m_soundPath;
};

/// Spoken titles between two arrows. Its layout is the template `switchBar`.
class SwitchBar : public UIWidget {
public:
    /// The way the titles slide: to the left brings the next one.
    enum DIR { DIR_LEFT, DIR_RIGHT };

    struct Cfg {
        std::string imgPath;
        std::string soundPath;
    };

    void init(ObjectRef obj, const std::vector<Cfg>& cfgs, std::function<void(int index)> onValueChange);
    void nextPage(DIR dir);
    void enableInput(bool enabled);
    void enableInputBtnLeft(bool enabled);

private:
    ObjectRef m_objBtnLeft;
    ObjectRef m_objBtnRight;
    ObjectRef m_objTitles;
    std::deque<SBImg> m_sbImgs;
    int m_curPageIndex = 0;
    std::function<void(int)> m_onValueChange;
};

/// Given objects that slide through the box of the child "titles".
class SwitchContent : public UIWidget {
public:
    enum DIR { DIR_LEFT, DIR_RIGHT };

    void init(ObjectRef obj, std::vector<ObjectRef> objTitles, std::function<void(int index)> onValueChange);
    void nextPage(DIR dir);
    void setContentDis(float dis) { m_contetnDis = dis; }
    /// Makes a slide to the right bring the next content too, instead of the one before.
    void setRightInc(bool increments) { m_dirRightInc = increments; }

    /// At once, and without a report.
    void setValue(int pageIndex);
    void toOrg() { setValue(0); }
    int getValue() const { return m_curPageIndex; }
    const std::vector<ObjectRef>& getContents() const { return m_objTitles; }

private:
    /// How far from the middle `content` is out of sight.
    float distanceOut(ObjectRef content) const;

    ObjectRef m_objTitleParent;
    std::vector<ObjectRef> m_objTitles;
    int m_curPageIndex = 0;
    float m_contetnDis = 50;
    bool m_dirRightInc = false;
    std::function<void(int)> m_onValueChange;
};

}  // namespace lumo
