#pragma once

#include "book/Page.h"

namespace lumo {

/// The outside of the front cover. While it is in view the app starts up: consent, the servers' news, and then the
/// book opens.
class CoverPageA : public Page {
public:
    ResModel getModel() override { return {"Prefab/page/cover/coverPageA", "cover/coverPageA"}; }
    void onFocus() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    void askForConsent();
    void checkVersion();
    void start();
    void BGBtnDownEvent();

    bool m_start = false;
};

/// A side tab. A tap slides it out for a while; a tap while it is out runs its action, so that a stray touch leads
/// nowhere.
class AutoSliderBtn : public UIWidget {
public:
    void init(ObjectRef obj, float openX, float closeX, Action clickAction = {});
    void doBtnClick(float autoCloseTime);

private:
    void slide(bool open);

    float m_openX = 0;
    float m_closeX = 0;
    bool m_open = false;
    Action m_clickAction;
};

/// The inside of a cover: the board under the open book, with the side tabs on its edge.
class CoverBack : public Page {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    AutoSliderBtn m_infoAndSetting;
    AutoSliderBtn m_menu;
    AutoSliderBtn m_stone;
    ObjectRef m_redTip;
};

class CoverPageB : public CoverBack {
public:
    ResModel getModel() override { return {"Prefab/page/cover/coverPageB", "cover/coverPageB"}; }
};

class BackCoverPageA : public CoverBack {
public:
    ResModel getModel() override { return {"Prefab/page/cover/backCoverPageA", "cover/backCoverPageA"}; }
};

class BackCoverPageB : public Page {
public:
    ResModel getModel() override { return {"Prefab/page/cover/backCoverPageB", "cover/backCoverPageB"}; }
};

}  // namespace lumo
