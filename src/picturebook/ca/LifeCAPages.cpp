/*
 * Runs GameUpdate() once the two-second title intro has ended, and leaves the hand alone when the
 * step is kNoStep.
 */
#include "picturebook/ca/LifeCAPages.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(LifeCAPage04);
LUMO_COMPONENT(LifeCAPage05);

Routine LifeCAPage::IEStartBtnOnClick() {
    co_await introTitle(2);
    GameUpdate();
}

Routine LifeCAPage::IEGameInputControll(int tipsIndex, float waitTime) {
    if (tipsIndex != kNoStep) hideHand();
    co_await GameBookPage::IEGameInputControll(tipsIndex, waitTime);
}

}  // namespace lumo
