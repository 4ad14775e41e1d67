#pragma once

#include <map>

#include "core/app/Singleton.h"
#include "engine/input/PointerHandler.h"

namespace lumo {

/// The application root: it survives scene loads, carries the services and the three layers, runs the frame loop and
/// owns the input lock.
class GameApp : public ComponentSingleton<GameApp> {
public:
    /// One held input lock. The default value holds none.
    struct InputHandle {
        int id = 0;
        explicit operator bool() const { return id > 0; }
    };

    ObjectRef getRootObj() const { return object(); }
    ObjectRef getWndLayer() const { return m_wndLayer; }
    ObjectRef getGlobalAnimLayer() const { return m_globalAnimLayer; }

    /// Switches pointer input off until the handle is released or `owner` is gone. In the main scene locks nest; in
    /// the game scene any release gives input back.
    InputHandle disableInput(Owner owner);
    void enableInput(InputHandle handle);
    /// Switches the scene's input at once, whatever locks are held.
    void enableInput(bool enabled);
    void enableInput(int) = delete;

    /// Binds the root to a main scene that has just been loaded.
    void onSwitchScene();

private:
    struct Lock {
        Owner owner;
        /// That of the scene it was taken in; it locks no other.
        Ref<EventSystem> system;
    };

    void onStart() override;
    void onUpdate() override;
    void initNodes();
    void addServices();
    /// Releases the locks whose owner or scene is gone.
    void checkInput();

    ObjectRef m_wndLayer;
    ObjectRef m_globalAnimLayer;
    ObjectRef m_gameLayer;
    int m_inputHandleNId = 0;
    std::map<int, Lock> m_curHandles;
};

using InputHandle = GameApp::InputHandle;

/// Makes its object the application root when the main scene first opens, and re-binds the root on later visits.
class GameLaunch : public Component {
    void onStart() override;
};

namespace ScreenAdp {
/// Fits the camera so that the whole page is visible: a taller or wider screen shows more around it.
void adp();
}  // namespace ScreenAdp

}  // namespace lumo
