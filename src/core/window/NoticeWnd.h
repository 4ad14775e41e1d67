#pragma once

#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// Tells of a newer version and links to its download.
class NoticeWnd : public BaseAlertWnd {
public:
    /// Runs after the close button has closed the window.
    void setCloseAction(Owner owner, Action action);

private:
    void initSelf() override;
    void onCloseBtnClick();
    void onUpdateBtnClick();

    Owner m_closeOwner;
    Action closeAction;
};

}  // namespace lumo
