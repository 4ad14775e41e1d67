#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace lumo {

/// The component of a modal window. `AlertWndMgr` adds it to a fresh copy of the window's layout.
class BaseAlertWnd : public Component {
public:
    const std::string& getName() const { return m_wndName; }

protected:
    /// The window has opened.
    virtual void initSelf() {}
    /// The window is about to be destroyed.
    virtual void close() {}

    /// Closes the window with the shared click.
    void doClose();
    /// The object at a path in the window's layout. Throws if there is none.
    ObjectRef child(std::string_view path) const;
    void setText(std::string_view path, std::string text) const;
    /// Says the window's message for a child who cannot read it, in place of every other sound; it ends with the
    /// window.
    void speak(const std::string& voiceKey);

private:
    friend class AlertWndMgr;
    std::string m_wndName;
    int m_voice = 0;
};

}  // namespace lumo
