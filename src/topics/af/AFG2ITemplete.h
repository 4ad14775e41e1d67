#pragma once

#include <deque>

#include "book/kit/GameInfoPage.h"
#include "topics/af/AFG2IScene.h"

namespace lumo {

/// Hinged boards with a fish behind each. When every one has been opened, the page is done.
class AFG2ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const AFG2ICfgModel& getCfgModel() const override = 0;
    /// Only the boards: the title and the split button stay usable during the guide.
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;
    /// One step, shown by an animation of its own: lift the first board.
    void playGuide(int step) override;

private:
    std::deque<AFG2IScene> m_scenes;
    SkelAnim m_saGuide;
};

}  // namespace lumo
