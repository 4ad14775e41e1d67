#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/app/Singleton.h"
#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// Opens modal windows by name. Only the top one takes touches, and while any is open all audio events and the
/// animators under the scene's object "GameObj" pause.
class AlertWndMgr : public Singleton<AlertWndMgr> {
public:
    static constexpr char COMMEN_WND[] = "CommentWnd";
    static constexpr char REST_WND[] = "RestWnd";
    static constexpr char RESTRESULT_WND[] = "RestResultWnd";
    static constexpr char VERIFY_WND[] = "VerifyWnd";
    static constexpr char SYSSETTING_WND[] = "SysSettingWnd";
    static constexpr char NOTICE_WND[] = "NoticeWnd";
    static constexpr char LOGIN_WND[] = "LoginWnd";
    static constexpr char SERVICE_WND[] = "ServiceWnd";
    /// Stays above the others, and goes only by itself (`openWaitWnd`).
    static constexpr char WAIT_WND[] = "WaitWnd";

    /// Registers the windows.
    void init();

    /// The new window. Null for an unknown name, and for one that is open already, which is raised.
    ObjectRef showWnd(const std::string& name);
    void closeWnd(std::string name);
    /// All but the wait, which ends only when what it waits for has come or its owner has gone.
    void closeAllWnd();

    bool isShowWnd(const std::string& name) const { return static_cast<bool>(getWndObjByName(name)); }
    bool isShowingWnd() const { return !wndObjList.empty(); }
    ObjectRef getWndObjByName(const std::string& name) const;
    /// The top one last.
    std::vector<std::string> openWndNames() const;

private:
    Ref<BaseAlertWnd> find(const std::string& name) const;
    Ref<BaseAlertWnd> loadFromTemplate(const std::string& name);
    void wndToTop(Ref<BaseAlertWnd> wnd);

    std::map<std::string, Component::Factory> wndTableConfig;
    std::vector<Ref<BaseAlertWnd>> wndObjList;
};

/// Opens the windows that are for grown-ups, each behind the parental gate. A gate that is open stays as it is.
namespace AlertWndTools {
void openCommenWnd();
void openSysSettingWnd();
void openLoginWnd();
/// The early end of a rest.
void openRestResultWnd();
/// Without the gate.
void openServiceWnd();
}  // namespace AlertWndTools

}  // namespace lumo
