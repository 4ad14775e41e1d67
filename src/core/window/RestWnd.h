#pragma once

#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// Covers the app during a rest and counts it down. Its close button leads to the parental gate.
class RestWnd : public BaseAlertWnd {
    void initSelf() override;
    void onUpdate() override;
};

/// A grown-up has ended the rest: play time starts afresh, and the window goes after ten seconds.
class RestResultWnd : public BaseAlertWnd {
    void initSelf() override;
    Routine countDown();
    void onMoreBtnClick();
};

}  // namespace lumo
