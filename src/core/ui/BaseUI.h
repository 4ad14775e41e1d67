#pragma once

#include <string>
#include <vector>

#include "core/event/EventMgr.h"
#include "core/ui/UITools.h"

namespace lumo {

/// Names a page and its layout.
struct ResModel {
    std::string m_templateLocalPath;
    std::string m_name;
};

/// A page of the main book: a plain object that `UIMgr` owns and binds to an instance of its layout.
class BaseUI : public Tracked, public IEventListener {
public:
    /// A page with an empty path has no layout.
    virtual ResModel getModel() = 0;
    /// Starts listening to events; overrides call it first. `root` is the application root.
    virtual void onInit(ObjectRef root);
    virtual void onDestroy();
    virtual void onUpdate() {}
    void onEvent(EUIEvent, const EventArgs&) override {}

    ObjectRef getBindingObj() const { return m_bindingObj; }

protected:
    ObjectRef m_bindingObj;

private:
    friend class UIMgr;
    /// The widgets and clips that expire with the page.
    std::vector<Ref<Tracked>> m_parts;
};

/// A piece of a page, which holds it as a member or by `std::unique_ptr`. Once bound it expires with that page, so its
/// deferred calls need only name `this` as their owner.
class UIWidget : public Tracked {
public:
    ObjectRef getObj() const { return m_obj; }

protected:
    void baseInit(ObjectRef obj);
    /// The first object of that name below the widget's own.
    ObjectRef find(std::string_view name) const { return UITools::FindObjectInChild(m_obj, name); }

    ObjectRef m_obj;
};

}  // namespace lumo
