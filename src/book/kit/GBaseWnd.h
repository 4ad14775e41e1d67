#pragma once

#include "core/ui/BaseUI.h"
#include "engine/anim/Tween.h"

namespace lumo {

/// A popup within a page, whose "content" zooms in and out. It keeps touches from the page beneath it while it shows,
/// and takes none itself once it is closing. Its layout is the template `popup`.
class GBaseWnd : public UIWidget {
public:
    void init(ObjectRef obj);
    virtual void show();
    /// Tells the page at once.
    void hide();
    void enableInputBtnClose(bool enabled);

protected:
    ObjectRef m_objWnd;
    ObjectRef m_objBtnClose;

private:
    /// Lies under the popup while it is open, and over it while it closes.
    ObjectRef m_shield;
    Tween m_zoom;
};

}  // namespace lumo
