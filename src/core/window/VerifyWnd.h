#pragma once

#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// The parental gate: a multiplication with six answers. The right one opens the target; any other just closes it.
class VerifyWnd : public BaseAlertWnd {
public:
    static constexpr char COMMENT_TIPS[] = "（进入信件界面）";
    static constexpr char SYS_SETTING_TIPS[] = "（进入设置界面）";
    static constexpr char CLOSE_REST_TIPS[] = "（进入关闭休息界面）";
    static constexpr char LOGIN_TIPS[] = "（进入登录界面）";

    /// The window that lies behind the gate, and the tip that says so.
    void setTarget(std::string wndName, const std::string& tips);

private:
    void initSelf() override;
    void close() override;
    void onAnswerBtnClick(bool right);

    std::string openWndName;
};

}  // namespace lumo
