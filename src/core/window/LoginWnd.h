#pragma once

#include "core/event/EventMgr.h"
#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// Logs in with a WeChat authorisation code from the host, or out.
class LoginWnd : public BaseAlertWnd, public IEventListener {
public:
    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    void initSelf() override;
    void close() override;
    void onLogoutClick();
    void onOpenLoginRep(const std::string& rep);
};

}  // namespace lumo
